#include "QtMessenger.h"
#include "QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The program's message boxes are actualValue modal windows whose buttons read in
// the interface language, answered here by a user at the keyboard.
class tst_qtmessenger : public QObject
{
    Q_OBJECT

    // Runs once the box is on view: the box's event loop runs the queued
    // call, so no timer has to look for it.
    static void whenOpened(std::function<void(QMessageBox *)> step)
    {
        QMetaObject::invokeMethod(
            qApp,
            [step] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                step(box);
            },
            Qt::QueuedConnection);
    }

    static QStringList texts(QMessageBox *box)
    {
        QStringList l;
        for (QAbstractButton *b : box->buttons())
            l << b->text();
        l.sort();
        return l;
    }

private Q_SLOTS:
    void buttonsInTheLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QStringList>("siNo");
        QTest::addColumn<QStringList>("okCancel");
        QTest::newRow("en") << 0 << QStringList{"&No", "&Yes"} << QStringList{"Cancel", "OK"};
        QTest::newRow("es") << 1 << QStringList{"&No", QString::fromUtf8("&Sí")} << QStringList{"Aceptar", "Cancelar"};
        QTest::newRow("ast") << 2 << QStringList{"&Non", QString::fromUtf8("&Sí")} << QStringList{"Aceutar", "Encaboxar"};
    }
    void buttonsInTheLanguage()
    {
        QFETCH(int, lang);
        QFETCH(QStringList, siNo);
        QFETCH(QStringList, okCancel);
        QWidget parent;
        parent.show();
        QtMessenger msg(&parent);
        qint32 idioma = lang;
        msg.setLanguage([&idioma] { return idioma; });

        QStringList seen;
        whenOpened([&seen](QMessageBox *box) {
            seen = texts(box);
            // The key the user presses on the No button answers the box.
            QAbstractButton *no = box->button(QMessageBox::No);
            no->setFocus();
            QTest::keyClick(no, Qt::Key_Space);
        });
        QCOMPARE(msg.display(QStringLiteral("?"), QStringLiteral("t"), Messenger::Buttons::YesNo, true,
                             Messenger::Answer::Yes),
                 Messenger::Answer::No);
        QCOMPARE(seen, siNo);

        whenOpened([&seen](QMessageBox *box) {
            seen = texts(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(msg.display(QStringLiteral("?"), QStringLiteral("t"), Messenger::Buttons::OkCancel, false,
                             Messenger::Answer::Ok),
                 Messenger::Answer::Cancel);
        QCOMPARE(seen, okCancel);
    }

    // Qt's own buttons in Spanish from Qt's translation, where it is
    // installed; English again when the language goes back.
    void qtTranslation()
    {
        const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
        if (!QFile::exists(qm))
            QSKIP("Qt's Spanish translation (qt6-translations-l10n) is not installed");
        QVERIFY(QtTranslations::apply(1));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QVERIFY(QtTranslations::apply(2));
        QMessageBox other;
        other.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(other.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(tst_qtmessenger)
#include "tst_qtmessenger.moc"
