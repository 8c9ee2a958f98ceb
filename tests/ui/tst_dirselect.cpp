/*
 * Drives the w_dirselect picker through its exec loop as a user would, then checks what exec
 * returns and what lands in m_st.sDirElegido. Each init builds a fresh temporary tree: roms
 * holding sub, sub2 and an empty pacman.zip, with otro beside roms, plus a settings store inside
 * it. choose seeds sDirElegido, opens the picker on roms with "/" as its only root, and registers
 * the steps with DialogAnswers, which runs them while exec blocks. Data rows give paths relative
 * to the temporary directory, which are resolved only in the test function.
 */
#include "AppState.h"
#include "DialogAnswers.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "w_dirselect.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

// Keys as the user types them: to whatever has the focus.
void typeKeys(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The focus widget is looked up on every call, so after a Tab the following keys reach the
    // newly focused widget, not the one that had focus when the steps began.
    QTest::keyClick(QApplication::focusWidget(), k, m);
}

QString focusName()
{
    // Gives an empty string when no widget has the focus, so a comparison against an object name
    // then fails instead of dereferencing null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// The picker opened at <tmp>/roms, which holds sub and sub2; <tmp>/other
// beside it. Lines of the tree: "/", ..., <tmp>, roms (open), sub, sub2.
class tst_dirselect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }
    void init();
    void cleanup();

    void clickAndOkTakeTheHighlightedDirectory();
    void treeKeys_data();
    void treeKeys();
    void typedPath_data();
    void typedPath();
    void pastedPath();
    void badPathIsSaidAndPickerStays_data();
    void badPathIsSaidAndPickerStays();
    void escapeCancels_data();
    void escapeCancels();

private:
    // exec() of a picker on roms, with `steps` answering it once it is the
    // active window.
    int choose(const std::function<void(w_dirselect &)> &steps);

    // Recreated by each init and destroyed in cleanup, so every test starts from the same
    // directory tree.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Its file, t.ini, lies inside m_tmp, so cleanup resets it before m_tmp is removed.
    std::unique_ptr<SettingsStore> m_settings;
    // Cleared in init; tests that expect the picker to report problems itself check that nothing
    // was recorded here.
    RecordingMessenger m_msg;
    AppState m_st;
    // Absolute path of roms, the directory each picker opens on and the one openDirectory should
    // report when nothing else was opened.
    QString m_roms;
};

void tst_dirselect::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsStore>(m_tmp->filePath(QStringLiteral("t.ini")));
    // Assigning a fresh AppState before setDefaults keeps values such as sDirElegido from leaking
    // from one test into the next.
    m_st = AppState();
    m_st.setDefaults();
    m_st.iLenguaje = 0;
    m_msg.messages.clear();
    m_roms = m_tmp->filePath(QStringLiteral("roms"));
    // mkpath also creates roms itself, so roms exists before sub2 and pacman.zip are added to it.
    QVERIFY(QDir(m_roms).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(m_roms).mkpath(QStringLiteral("sub2")));
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("otro")));
    // An empty file named like a directory entry, used as a path that exists but is not a
    // directory.
    TestSupport::writeFile(m_roms + QStringLiteral("/pacman.zip"), "");
}

void tst_dirselect::cleanup()
{
    m_settings.reset();
    m_tmp.reset();
}

int tst_dirselect::choose(const std::function<void(w_dirselect &)> &steps)
{
    // Seeded with a non-empty value so a test can tell that the picker wrote the field: accepted
    // runs expect the chosen path, and cancelled runs expect it empty.
    m_st.sDirElegido = QStringLiteral("left from before");
    w_dirselect d(m_st, *m_settings, m_msg, nullptr, m_roms, {QStringLiteral("/")});
    DialogAnswers answer;
    // Registered before exec, because exec blocks until the steps close the dialog; exec's result
    // code is what choose returns.
    answer.setNextAnswerFor<w_dirselect>(steps);
    return d.exec();
}

void tst_dirselect::clickAndOkTakeTheHighlightedDirectory()
{
    QString field, expanded;
    const int r = choose([&](w_dirselect &d) {
        // With roms open and its two children last, index lines()-1 is sub2 and lines()-2 is sub.
        QTreeWidgetItem *sub = d.line(d.lines() - 2);
        // The click goes to the viewport at the centre of the item's rectangle, because the tree
        // takes mouse positions in viewport coordinates.
        QTest::mouseClick(d.Dir1->viewport(), Qt::LeftButton, {}, d.Dir1->visualItemRect(sub).center());
        // Read inside the steps, because d is destroyed when choose returns.
        field = d.sle_ruta->text();
        expanded = d.openDirectory();
        QTest::mouseClick(d.cb_ok, Qt::LeftButton);
    });
    QCOMPARE(field, m_roms + QStringLiteral("/sub"));
    QCOMPARE(expanded, m_roms); // a click highlights, it does not open
    QCOMPARE(r, int(QDialog::Accepted));
    QCOMPARE(m_st.sDirElegido, m_roms + QStringLiteral("/sub"));
    QVERIFY(m_msg.messages.isEmpty());
}

void tst_dirselect::treeKeys_data()
{
    QTest::addColumn<QList<int>>("keys"); // then Enter
    QTest::addColumn<QString>("chosenPath");   // under the temporary directory
    QTest::addColumn<QString>("expanded");   // open when Enter came
    // An empty key list means Enter straight away, which takes the line highlighted at open: roms
    // itself.
    QTest::newRow("the open directory") << QList<int>{} << "roms" << "roms";
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << "roms/sub" << "roms";
    QTest::newRow("down down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "roms/sub2" << "roms";
    // Up highlights the parent without opening it, so roms stays open while the chosen path is the
    // temporary directory.
    QTest::newRow("up to the parent") << QList<int>{Qt::Key_Up} << "" << "roms";
    QTest::newRow("right opens") << QList<int>{Qt::Key_Down, Qt::Key_Right} << "roms/sub" << "roms/sub";
    // As in any tree: Right on an open line goes down to its first child.
    QTest::newRow("right on the open one") << QList<int>{Qt::Key_Right} << "roms/sub" << "roms";
}

void tst_dirselect::treeKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosenPath);
    QFETCH(QString, expanded);
    QString focus, openAtEnd;
    const int r = choose([&](w_dirselect &d) {
        focus = focusName();
        for (int k : keys)
            typeKeys(Qt::Key(k));
        openAtEnd = d.openDirectory();
        typeKeys(Qt::Key_Return);
    });
    // Every row relies on the tree having the focus at open, since typeKeys sends each key to the
    // focused widget.
    QCOMPARE(focus, QStringLiteral("Dir1"));
    const auto under = [this](const QString &rel) {
        // An empty relative path stands for the temporary directory itself.
        return rel.isEmpty() ? m_tmp->path() : m_tmp->filePath(rel);
    };
    QCOMPARE(openAtEnd, under(expanded));
    QCOMPARE(r, int(QDialog::Accepted));
    QCOMPARE(m_st.sDirElegido, under(chosenPath));
}

void tst_dirselect::typedPath_data()
{
    QTest::addColumn<QString>("written"); // {tmp} stands for the temporary directory
    QTest::addColumn<QString>("chosenPath");
    QTest::newRow("absolute") << "{tmp}/otro" << "otro";
    // The .. and the trailing slash must be gone from the stored result, which is plain
    // {tmp}/otro.
    QTest::newRow("trailing slash and dots") << "{tmp}/roms/../otro/" << "otro";
    // A relative name is resolved against the directory open in the tree, roms, giving roms/sub2.
    QTest::newRow("relative to the open directory") << "sub2" << "roms/sub2";
    QTest::newRow("blanks around") << "  {tmp}/otro  " << "otro";
    QTest::newRow("file address") << "file://{tmp}/otro" << "otro";
}

void tst_dirselect::typedPath()
{
    QFETCH(QString, written);
    QFETCH(QString, chosenPath);
    // Each row's init makes a new temporary directory, so its path is only known here, not in the
    // data function.
    written.replace(QStringLiteral("{tmp}"), m_tmp->path());
    QString focus;
    const int r = choose([&](w_dirselect &) {
        // One Tab moves focus from the tree to sle_ruta; Ctrl+A then selects any text already in
        // the field so the typed path replaces it.
        typeKeys(Qt::Key_Tab);
        focus = focusName();
        typeKeys(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), written);
        typeKeys(Qt::Key_Return);
    });
    QCOMPARE(focus, QStringLiteral("sle_ruta"));
    QCOMPARE(r, int(QDialog::Accepted));
    QCOMPARE(m_st.sDirElegido, m_tmp->filePath(chosenPath));
}

void tst_dirselect::pastedPath()
{
    // Set before the picker opens; Ctrl+V in the field then replaces the text selected by Ctrl+A.
    QApplication::clipboard()->setText(m_tmp->filePath(QStringLiteral("otro")));
    QString field;
    const int r = choose([&](w_dirselect &d) {
        typeKeys(Qt::Key_Tab);
        typeKeys(Qt::Key_A, Qt::ControlModifier);
        typeKeys(Qt::Key_V, Qt::ControlModifier);
        field = d.sle_ruta->text();
        QTest::mouseClick(d.cb_ok, Qt::LeftButton);
    });
    // An empty field after pasting is taken to mean the platform has no clipboard, so the test is
    // skipped instead of failing on the comparisons below.
    if (field.isEmpty())
        QSKIP("no clipboard on this platform");
    QCOMPARE(r, int(QDialog::Accepted));
    QCOMPARE(m_st.sDirElegido, m_tmp->filePath(QStringLiteral("otro")));
}

void tst_dirselect::badPathIsSaidAndPickerStays_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("notice"); // %1 the path as typed
    // iLenguaje is 0, 1 or 2 and the expected text is in that language; the notice quotes the path
    // exactly as typed, even a relative one like pacman.zip.
    QTest::newRow("English, missing") << 0 << "/no/such/dir" << "%1 is not an existing directory.";
    QTest::newRow("Spanish, missing") << 1 << "/no/such/dir" << "%1 no es un directorio existente.";
    QTest::newRow("Asturian, missing") << 2 << "/no/such/dir" << "%1 nun ye un direutoriu esistente.";
    QTest::newRow("English, a file") << 0 << "pacman.zip" << "%1 is not an existing directory.";
}

void tst_dirselect::badPathIsSaidAndPickerStays()
{
    QFETCH(int, idioma);
    QFETCH(QString, written);
    QFETCH(QString, notice);
    m_st.iLenguaje = idioma;
    QString told, focus, afterEditing;
    bool opened = false;
    const int r = choose([&](w_dirselect &d) {
        typeKeys(Qt::Key_Tab);
        typeKeys(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), written);
        typeKeys(Qt::Key_Return);
        // Read right after Enter: a bad path must leave the dialog open instead of accepting it.
        opened = d.isVisible();
        told = d.noticeLabel->text();
        focus = focusName();
        // The user mends the path: the notice goes, and Enter takes it.
        typeKeys(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), m_tmp->filePath(QStringLiteral("otro")));
        // Read before the second Enter, so it shows that editing alone removes the notice.
        afterEditing = d.noticeLabel->text();
        typeKeys(Qt::Key_Return);
    });
    QVERIFY(opened);
    // For /no/such/dir with iLenguaje 0 this expects "/no/such/dir is not an existing directory.".
    QCOMPARE(told, notice.arg(written));
    QCOMPARE(focus, QStringLiteral("sle_ruta"));
    QVERIFY(afterEditing.isEmpty());
    QVERIFY(m_msg.messages.isEmpty()); // said in the picker, no box over it
    QCOMPARE(r, int(QDialog::Accepted));
    QCOMPARE(m_st.sDirElegido, m_tmp->filePath(QStringLiteral("otro")));
}

void tst_dirselect::escapeCancels_data()
{
    QTest::addColumn<bool>("inTheField");
    QTest::addColumn<QString>("written"); // typed in the field first, when there
    QTest::newRow("in the tree, a line highlighted") << false << "";
    QTest::newRow("in the field, a good path typed") << true << "/";
    QTest::newRow("in the field, after a bad path") << true << "/no/such/dir";
}

void tst_dirselect::escapeCancels()
{
    QFETCH(bool, inTheField);
    QFETCH(QString, written);
    QString openAtEnd;
    const int r = choose([&](w_dirselect &d) {
        if (inTheField) {
            typeKeys(Qt::Key_Tab);
            typeKeys(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), written);
            // Enter is pressed only for the bad path, so its notice is showing when Escape comes;
            // with the good path, Enter would accept and Escape would never arrive.
            if (written.contains(QLatin1String("no/such")))
                typeKeys(Qt::Key_Return);
        } else {
            typeKeys(Qt::Key_Down);
            // Right on sub opens it, so before Escape the open directory is no longer roms.
            typeKeys(Qt::Key_Right);
        }
        typeKeys(Qt::Key_Escape);
        // Read after Escape while d still exists, to check that the cancel put the tree back on
        // roms.
        openAtEnd = d.openDirectory();
    });
    QCOMPARE(r, int(QDialog::Rejected));
    // Must be empty, not the value choose put there, so cancelling clears the field.
    QVERIFY(m_st.sDirElegido.isEmpty());
    QCOMPARE(openAtEnd, m_roms); // the tree is back where it opened
}

QTEST_MAIN(tst_dirselect)
#include "tst_dirselect.moc"
