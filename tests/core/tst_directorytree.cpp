#include "DirectoryTree.h"

#include <QtTest>

class tst_directorytree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cadenaYArchivos();
    void unidades();
    void ilegibleDejaElAnterior();

private:
    QTemporaryDir m_tmp;
};

void tst_directorytree::cadenaYArchivos()
{
    const QString base = m_tmp.path();
    QVERIFY(QDir(base).mkpath(QStringLiteral("a/b")));
    QVERIFY(QDir(base).mkpath(QStringLiteral("a/C")));
    QFile f(base + QStringLiteral("/a/z.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QFile g(base + QStringLiteral("/a/B.zip"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();

    DirectoryTree t({base}, base + QStringLiteral("/a/"));
    QCOMPARE(t.actual(), base + QStringLiteral("/a"));
    QCOMPARE(t.unidad(), base);
    QCOMPARE(t.archivos(), (QStringList{"B.zip", "z.txt"}));
    const auto &l = t.lineas();
    QCOMPARE(int(l.size()), 4);
    QCOMPARE(l[0].ruta, base);
    QCOMPARE(l[0].nivel, 0);
    QVERIFY(l[1].abierto && l[1].nivel == 1);
    QCOMPARE(l[2].ruta, base + QStringLiteral("/a/b"));
    QVERIFY(!l[2].abierto && l[2].nivel == 2);
    QCOMPARE(l[3].ruta, base + QStringLiteral("/a/C"));
}

void tst_directorytree::unidades()
{
    DirectoryTree t({QStringLiteral("/tmp/"), QStringLiteral("/"), QStringLiteral("/tmp")}, QStringLiteral("/"));
    QCOMPARE(t.unidades(), (QStringList{"/", "/tmp"}));
    QCOMPARE(t.actual(), QStringLiteral("/"));
    QCOMPARE(t.lineas().front().ruta, QStringLiteral("/"));
    QVERIFY(t.cambiaUnidad(QStringLiteral("/tmp")));
    QCOMPARE(t.actual(), QStringLiteral("/tmp"));
    QCOMPARE(t.unidad(), QStringLiteral("/tmp"));
    // Back on "/", the directory last open there.
    QVERIFY(t.cambiaUnidad(QStringLiteral("/")));
    QCOMPARE(t.actual(), QStringLiteral("/"));
    QVERIFY(!DirectoryTree::unidadesMontadas().isEmpty());
}

void tst_directorytree::ilegibleDejaElAnterior()
{
    const QString ausente = m_tmp.path() + QStringLiteral("/no-medium");
    DirectoryTree t({ausente}, m_tmp.path());
    const QString antes = t.actual();
    QVERIFY(!t.cambiaUnidad(ausente));
    QVERIFY(!t.abre(ausente + QStringLiteral("/x")));
    QCOMPARE(t.actual(), antes);
    QCOMPARE(t.unidad(), QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(tst_directorytree)
#include "tst_directorytree.moc"
