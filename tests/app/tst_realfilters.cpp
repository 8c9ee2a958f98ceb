// The filter words over the installed MAME's whole -listxml, against what
// the same XML says when read here on its own, machine by machine.
#include "AppState.h"
#include "FindCommand.h"
#include "ListXmlReader.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// What a machine of the list says about how it is played, read plainly.
struct Machine {
    // Taken from the machine element's name attribute, and compared with the names FindCommand
    // returns.
    QString name;
    // From the input element's players attribute, through smallNumber: absent, invalid or
    // non-positive gives 0, and anything above 255 gives 255.
    int players = 0;
    // Each control's buttons go through smallNumber too, so a control without the attribute adds 0
    // and never lowers the maximum.
    int buttons = 0; // the most of any control
    // A control with no ways gives the bare type, such as "trackball"; a control with an empty
    // type is not listed at all.
    QStringList controls; // type and the first word of its ways: "joy8"
    bool display = false;
    // Read with toInt, so a display without a rotate attribute counts as 0, which is horizontal.
    int rotate = 0; // of the first display
    // The driver element's status, kept as written, for example "good" or "imperfect".
    QString status;
};

// Each entry pairs the filter words passed to FindCommand with a predicate giving the expected
// answer from the plain reading; the words also name the data row.
struct Combination {
    const char *words;
    bool (*wanted)(const Machine &);
};

// A machine with no display is neither vertical nor horizontal, which is why the horizontal entry
// tests m.display as well; a rotation of 180 counts as horizontal.
bool vertical(const Machine &m) { return m.display && (m.rotate == 90 || m.rotate == 270); }
// Exact match: "joy8" finds only "joy8", never "joy4".
bool has(const Machine &m, const char *control) { return m.controls.contains(QLatin1StringView(control)); }
// Prefix match: "joy" matches "joy8", "joy4" or any other entry that begins with "joy".
bool hasType(const Machine &m, const char *type)
{
    for (const QString &c : m.controls)
        if (c.startsWith(QLatin1StringView(type)))
            return true;
    return false;
}

// Several words in one entry must all hold, so each predicate joins its conditions with &&.
const Combination kCombinations[] = {
    {"players:2", [](const Machine &m) { return m.players == 2; }},
    {"players:>=3 buttons:<=3", [](const Machine &m) { return m.players >= 3 && m.buttons <= 3; }},
    {"control:joy8 players:2", [](const Machine &m) { return has(m, "joy8") && m.players == 2; }},
    {"control:trackball", [](const Machine &m) { return has(m, "trackball"); }},
    {"control:joy vertical", [](const Machine &m) { return hasType(m, "joy") && vertical(m); }},
    {"horizontal status:good buttons:>=6",
     [](const Machine &m) { return m.display && !vertical(m) && m.status == u"good" && m.buttons >= 6; }},
    {"status:imperfect control:lightgun", [](const Machine &m) { return m.status == u"imperfect" && has(m, "lightgun"); }},
    {"players:1 control:dial vertical", [](const Machine &m) { return m.players == 1 && has(m, "dial") && vertical(m); }},
};

// For example "4" gives 4, "0", "-1" or "" give 0, and "1000" gives 255.
int smallNumber(QStringView v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? qMin(n, 255) : 0;
}

// The machines that are not devices and can run, as the XML gives them.
std::vector<Machine> readPlainly(const QString &path)
{
    std::vector<Machine> out;
    QFile f(path);
    // An unreadable file yields an empty list, which then fails the size check in initTestCase.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    Machine m;
    bool keep = false, inInput = false;
    // Depth 1 is the root, 2 a machine, 3 its direct children and 4 their children, such as
    // control under input.
    int depth = 0;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            const QXmlStreamAttributes a = xml.attributes();
            if (depth == 2) {
                // Reset at each machine so nothing carries over from the one before.
                m = Machine();
                m.name = a.value(QLatin1StringView("name")).toString();
                // A missing isdevice or runnable attribute keeps the machine; only "yes" and "no"
                // respectively leave it out.
                keep = a.value(QLatin1StringView("isdevice")) != u"yes" && a.value(QLatin1StringView("runnable")) != u"no";
            } else if (depth == 3) {
                // Set at every depth-3 start, so depth-4 controls count only under an input
                // element.
                inInput = xml.name() == u"input";
                if (inInput) {
                    m.players = smallNumber(a.value(QLatin1StringView("players")));
                } else if (xml.name() == u"display" && !m.display) {
                    m.display = true;
                    m.rotate = a.value(QLatin1StringView("rotate")).toInt();
                } else if (xml.name() == u"driver") {
                    m.status = a.value(QLatin1StringView("status")).toString();
                }
            } else if (depth == 4 && inInput && xml.name() == u"control") {
                m.buttons = qMax(m.buttons, smallNumber(a.value(QLatin1StringView("buttons"))));
                // Only the first blank-separated word of ways is kept; type "joy" with ways "8"
                // becomes "joy8".
                const QString ways = a.value(QLatin1StringView("ways")).toString().section(u' ', 0, 0);
                if (!a.value(QLatin1StringView("type")).isEmpty())
                    m.controls.append(a.value(QLatin1StringView("type")).toString() + ways);
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // Checked before the decrement, so depth 2 here is the closing machine element.
            if (depth == 2 && keep)
                out.push_back(m);
            --depth;
        }
    }
    // A parse error anywhere drops every machine, which fails the size check rather than comparing
    // half a list.
    if (xml.hasError())
        out.clear();
    return out;
}

} // namespace

class tst_realfilters : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled twice over: ListXmlReader writes its details and traits, and putGame adds one
    // catalogue entry per kept machine.
    AppState m_st;
    std::vector<Machine> m_machines;

private Q_SLOTS:
    void initTestCase()
    {
        // A non-empty path list replaces the system search path, so only /usr/games is searched.
        const QString mame = QStandardPaths::findExecutable(QStringLiteral("mame"), {QStringLiteral("/usr/games")});
        if (mame.isEmpty())
            QSKIP("no MAME installed");
        const QString list = m_dir.filePath(QStringLiteral("listxml.xml"));
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.setStandardOutputFile(list);
        p.start(mame, {QStringLiteral("-listxml")});
        // Up to ten minutes, since the whole -listxml of an installed MAME is large.
        QVERIFY(p.waitForFinished(600000));
        QCOMPARE(p.exitCode(), 0);

        QFile f(list);
        QVERIFY(f.open(QIODevice::ReadOnly));
        ListXmlReader reader(m_st.details, &m_st.traits);
        QVERIFY(reader.read(f));
        // The same file read a second time, independently of ListXmlReader, gives the answers to
        // compare against.
        m_machines = readPlainly(list);
        // Guards against a truncated list, which could make the comparisons pass on too few
        // machines.
        QVERIFY(m_machines.size() > 30000);
        int i = 0;
        for (const Machine &m : m_machines)
            TestSupport::putGame(m_st, ++i, m.name, m.name, 1, 1, QString());
        // The count is the last position, so the whole catalogue is searched.
        m_st.emu().lCantidad = i;
        m_st.mameIsCurrent = true;
    }

    void counts_data()
    {
        QTest::addColumn<int>("combination");
        for (int i = 0; i < int(std::size(kCombinations)); ++i)
            QTest::newRow(kCombinations[i].words) << i;
    }

    void counts()
    {
        QFETCH(int, combination);
        const Combination &c = kCombinations[combination];
        QSet<QString> expected;
        for (const Machine &m : m_machines)
            if (c.wanted(m))
                expected.insert(m.name);
        // An empty expectation would let a search that finds nothing pass.
        QVERIFY(!expected.isEmpty());
        QStringList names;
        QString problem;
        FindCommand::find(m_st, QString::fromLatin1(c.words).split(u' '), true, names, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QSet<QString> found(names.cbegin(), names.cend());
        // The two set differences name the surplus and the missing machines separately when the
        // test fails.
        QCOMPARE(QStringList((found - expected).values()), QStringList());
        QCOMPARE(QStringList((expected - found).values()), QStringList());
        // Sets hide duplicates, so the raw count must match as well.
        QCOMPARE(names.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(tst_realfilters)
#include "tst_realfilters.moc"
