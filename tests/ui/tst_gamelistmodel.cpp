#include "AppState.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "SearchBox.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QtTest>

namespace {
void catalogo(AppState &st)
{
    TestSupport::ponJuego(st, 1, "pacman", "Pac-Man", 1);
    TestSupport::ponJuego(st, 2, "galaga", "Galaga", 2);
    TestSupport::ponJuego(st, 3, "zaxxon", "Zaxxon", 0);
    TestSupport::ponJuego(st, 4, "mspacman", "Ms. Pac-Man", 1, 1, "pacman");
    TestSupport::ponJuego(st, 5, "gallag", "Gallag", 0, 1, "galaga");
    TestSupport::ponJuego(st, 6, "galaxian", QString::fromUtf16(u"GALAXİAN Ärger"), 1);
    TestSupport::ponJuego(st, 1234, "late", "Late", 0);
    for (int i = 7; i < 1234; ++i)
        st.juegos[i].iExiste = -1; // never listed
    st.emu().lCantidad = 1234;
}
} // namespace

class tst_gamelistmodel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineasEIndices();
    void busquedaPorLetras_data();
    void busquedaPorLetras();
    void comprobadoPorElTester();
};

void tst_gamelistmodel::lineasEIndices()
{
    AppState st;
    catalogo(st);
    GameListModel m(st);
    m.pon(GameListLines::filas(st, 0, 4));
    const QStringList esperado = GameListLines::lineas(st, 0, 4);
    QCOMPARE(m.rowCount(), esperado.size());
    for (int f = 0; f < m.rowCount(); ++f) {
        QCOMPARE(m.data(m.index(f)).toString(), esperado.at(f));
        QCOMPARE(m.indice(f), GameListLines::indiceDeLinea(esperado.at(f)));
        QCOMPARE(m.fila(m.indice(f)), f);
    }
    QCOMPARE(m.fila(7), -1); // not listed
    QCOMPARE(m.fila(99999), -1);
    QCOMPARE(m.indice(m.rowCount()), 0);
    m.vacia();
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.fila(1), -1);
}

// The search by typed letters finds the same lines as the base class's
// search on the whole line texts, from any start, with and without wrapping.
void tst_gamelistmodel::busquedaPorLetras_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("flags");
    const int sinMayusculas = Qt::MatchStartsWith | Qt::MatchWrap;
    const int conMayusculas = sinMayusculas | Qt::MatchCaseSensitive;
    const QString blancos(GameListLines::kBlancosLinea, QLatin1Char(' '));
    QTest::newRow("letters") << "gal" << sinMayusculas;
    QTest::newRow("letters, case") << "Gal" << conMayusculas;
    QTest::newRow("letters, wrong case") << "gAL" << conMayusculas;
    QTest::newRow("no wrap") << "pac" << int(Qt::MatchStartsWith);
    QTest::newRow("clone mark") << "  \\___g" << sinMayusculas;
    QTest::newRow("suffix") << "galaga (alt" << sinMayusculas;
    QTest::newRow("into the blanks") << "Zaxxon (MISSING)   " << sinMayusculas;
    QTest::newRow("whole line") << "Late (MISSING)" + blancos + "1234" << conMayusculas;
    QTest::newRow("past the line") << "Late (MISSING)" + blancos + "12345" << sinMayusculas;
    QTest::newRow("index text") << "Pac-Man" + blancos + "00" << sinMayusculas;
    QTest::newRow("no line") << "q" << sinMayusculas;
    QTest::newRow("folded letters") << QString::fromUtf16(u"galaxi̇an ä") << sinMayusculas;
    QTest::newRow("empty") << "" << sinMayusculas;
}

void tst_gamelistmodel::busquedaPorLetras()
{
    QFETCH(QString, texto);
    QFETCH(int, flags);
    AppState st;
    catalogo(st);
    GameListModel m(st);
    m.pon(GameListLines::filas(st, 0, 4));
    const Qt::MatchFlags f = Qt::MatchFlags::fromInt(flags);
    for (int desde = 0; desde < m.rowCount(); ++desde)
        for (int hits : {1, -1}) {
            const QModelIndex inicio = m.index(desde);
            QCOMPARE(m.match(inicio, Qt::DisplayRole, texto, hits, f),
                     m.QAbstractListModel::match(inicio, Qt::DisplayRole, texto, hits, f));
        }
}

// Qt's model tester watches the model while the list is filled, refilled
// for another group and view mode, filtered by the search field and emptied.
void tst_gamelistmodel::comprobadoPorElTester()
{
    AppState st;
    catalogo(st);
    TestSupport::ponJuego(st, 3, "zaxxon", "Zaxxon", 0, 2);
    GameListModel m(st);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QLineEdit campo;
    SearchBox busqueda(st, campo, m);

    busqueda.llena(GameListLines::filas(st, 0, 4));
    const int todas = m.rowCount();
    QVERIFY(todas > 3);
    busqueda.llena(GameListLines::filas(st, 0, 4)); // the same lines again
    busqueda.llena(GameListLines::filas(st, 2, 4)); // one group
    QCOMPARE(m.rowCount(), 1);
    busqueda.llena(GameListLines::filas(st, 0, 0));
    busqueda.llena(GameListLines::filas(st, 0, 4));
    QCOMPARE(m.rowCount(), todas);

    campo.setText("gal");
    QVERIFY(m.rowCount() > 0 && m.rowCount() < todas);
    campo.setText("gala");
    campo.setText("nothing-has-this");
    QCOMPARE(m.rowCount(), 0);
    campo.setText(QString());
    QCOMPARE(m.rowCount(), todas);
    QVERIFY(!m.match(m.index(0), Qt::DisplayRole, "Ga").isEmpty());

    busqueda.vacia();
    QCOMPARE(m.rowCount(), 0);
    m.vacia(); // already empty
    m.pon(GameListLines::filas(st, 0, 4));
    QCOMPARE(m.rowCount(), todas);
    m.pon({});
    QCOMPARE(m.rowCount(), 0);
}

QTEST_MAIN(tst_gamelistmodel)
#include "tst_gamelistmodel.moc"
