// Every caption of the language tables lands on a control of the main
// window: a name in the tables that no control carries would leave a
// caption silently unwritten.
#include "AppState.h"
#include "LanguageTables.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "w_mame.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The caption a control shows, or no value for a control that takes none.
std::optional<QString> captionDe(QObject *o)
{
    // Each qobject_cast gives null for a control of another class, so only a button, a label or a
    // group box yields a caption; a group box's caption is its title.
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    return std::nullopt;
}

} // namespace

class tst_languagecaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }
    void captionsOfTheLanguage_data();
    void captionsOfTheLanguage();
    void fixedCaptions();

private:
    // Members are built in the order declared: dir before settings, whose file lies in it, and w
    // last, so w goes before the state and messenger it was given.
    struct TestWindow {
        QTemporaryDir dir;
        AppState st;
        SettingsStore settings{dir.filePath("Tarvel.ini")};
        RecordingMessenger msg;
        std::unique_ptr<w_mame> w;
        TestWindow()
        {
            st.setDefaults();
            st.sRutaInicial = dir.path();
            st.MostrarImagen = 0;
            // The window is made only here, after st has its defaults and the temporary path.
            w = std::make_unique<w_mame>(st, settings, msg);
        }
    };
};

void tst_languagecaptions::captionsOfTheLanguage_data()
{
    // The same number goes to PonIdioma and to LanguageTables::captions, so each row checks one
    // language's table against what it wrote.
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 0;
    QTest::newRow("Spanish") << 1;
    QTest::newRow("Asturian") << 2;
}

void tst_languagecaptions::captionsOfTheLanguage()
{
    QFETCH(int, lang);
    TestWindow v;
    v.w->PonIdioma(lang);
    const auto captions = LanguageTables::captions(lang);
    // An empty table would let the loop below pass with nothing checked.
    QVERIFY(!captions.isEmpty());
    for (const auto &[control, text] : captions) {
        // findChildren searches the whole tree below the window; exactly one match rules out both
        // a missing control and a name carried twice.
        const QList<QWidget *> foundWidgets = v.w->findChildren<QWidget *>(control);
        QVERIFY2(foundWidgets.size() == 1, qPrintable(control + ": no single control of that name"));
        const std::optional<QString> seenText = captionDe(foundWidgets.first());
        QVERIFY2(seenText, qPrintable(control + ": takes no caption"));
        QCOMPARE(*seenText, text);
    }
}

void tst_languagecaptions::fixedCaptions()
{
    TestWindow v;
    for (const auto &[control, text] : LanguageTables::fixedCaptions()) {
        const QList<QWidget *> foundWidgets = v.w->findChildren<QWidget *>(control);
        QVERIFY2(foundWidgets.size() == 1, qPrintable(control + ": no single control of that name"));
        // Only that the control exists once and takes a caption: its text is not compared, and no
        // language is set first.
        QVERIFY2(captionDe(foundWidgets.first()), qPrintable(control + ": takes no caption"));
    }
}

QTEST_MAIN(tst_languagecaptions)
#include "tst_languagecaptions.moc"
