// Times the index of the machines' texts: building it from a generated
// history.xml the size of the community's (108,000 entries, about 1 KB of
// text each, a third of them software entries), reading it again unchanged,
// and looking texts up by short name (found, and not found).
//
//   tarvel_texts_bench [ENTRIES]

#include "MachineTextIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 108000;
    QTemporaryDir dir;
    const QString xml = dir.filePath("history.xml");
    {
        QFile f(xml);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray text;
        for (int i = 0; i < 16; ++i)
            text += "Line of a history text, with &amp; and some more words to fill it up.\n";
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<history version=\"0.251\" date=\"2022-12-01\">\n");
        for (int i = 0; i < entries; ++i) {
            QByteArray e = "\t<entry>\n";
            if (i % 3 == 2) {
                e += "\t\t<software>\n\t\t\t<item list=\"nes\" name=\"soft" + QByteArray::number(i) + "\" />\n\t\t</software>\n";
            } else {
                e += "\t\t<systems>\n\t\t\t<system name=\"m" + QByteArray::number(i) + "\" />\n";
                if (i % 5 == 0)
                    e += "\t\t\t<system name=\"m" + QByteArray::number(i) + "a\" />\n";
                e += "\t\t</systems>\n";
            }
            e += "\t\t<text>\n" + text + "\t\t</text>\n\t</entry>\n";
            f.write(e);
        }
        f.write("</history>\n");
    }
    const QString db = dir.filePath("cache/machine-texts.sqlite");
    QElapsedTimer t;
    MachineTextIndex index(db);
    t.start();
    bool rebuilt = false;
    if (!index.update(MachineTextIndex::Source::History, xml, {}, &rebuilt) || !rebuilt)
        return 2;
    const qint64 build = t.elapsed();
    t.restart();
    index.update(MachineTextIndex::Source::History, xml, {}, &rebuilt);
    const qint64 unchanged = t.nsecsElapsed() / 1000;
    if (rebuilt)
        return 3;
    const int lookups = 2000;
    t.restart();
    int found = 0;
    for (int i = 0; i < lookups; ++i)
        found += index.lookup(MachineTextIndex::Kind::History,
                              QStringLiteral("m%1").arg(QRandomGenerator::global()->bounded(entries)))
                     .has_value();
    const double perLookup = double(t.nsecsElapsed()) / 1000.0 / lookups;
    t.restart();
    for (int i = 0; i < lookups; ++i)
        index.lookup(MachineTextIndex::Kind::History, QStringLiteral("none%1").arg(i));
    const double perMiss = double(t.nsecsElapsed()) / 1000.0 / lookups;
    // A first look-up of a fresh connection, as the window's first.
    t.restart();
    MachineTextIndex fresh(db);
    fresh.lookup(MachineTextIndex::Kind::History, QStringLiteral("m1"));
    const double first = double(t.nsecsElapsed()) / 1000.0;
    const MachineTextOutcome o = index.outcome(MachineTextIndex::Source::History);
    std::printf("history.xml: %d entries, %.1f MB; texts %lld, software passed over %lld\n", entries,
                double(QFile(xml).size()) / 1e6, o.entries, o.software);
    std::printf("build: %lld ms; unchanged file checked: %lld us\n", build, unchanged);
    std::printf("lookup: %.1f us found (%d of %d), %.1f us not found; open + first lookup %.1f us\n", perLookup,
                found, lookups, perMiss, first);
    return 0;
}
