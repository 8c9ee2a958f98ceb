// Times the index of the machines' texts: building it from a generated
// history.xml the size of the community's (108,000 entries, about 1 KB of
// text each, a third of them software entries), reading it again unchanged,
// and looking texts up by short name (found, and not found). Then a
// picture from a 100 MB zip of 2,000 pictures: the zip's directory read, one
// entry read and decoded (QImageReader), as the snapshot window shows it.
//
//   tarvel_texts_bench [ENTRIES]

#include "HistoryXmlReader.h"
#include "MachineTextIndex.h"
#include "ZipDirectory.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#include <zip.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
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
    // The floor: the file parsed, nothing kept (paired with the build, as
    // ratios, since the machine may be busy).
    t.start();
    {
        QFile f(xml);
        f.open(QIODevice::ReadOnly);
        HistoryXmlReader::read(f, [](MachineText &&) { return true; });
    }
    const qint64 parse = t.elapsed();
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
    std::printf("build: %lld ms (parse alone %lld ms, ratio %.2f); unchanged file checked: %lld us\n", build, parse,
                double(build) / double(qMax<qint64>(1, parse)), unchanged);
    std::printf("lookup: %.1f us found (%d of %d), %.1f us not found; open + first lookup %.1f us\n", perLookup,
                found, lookups, perMiss, first);

    // The zip: 2,000 stored entries of 50 KB of noise, and one real picture.
    const QString zipPath = dir.filePath("snap.zip");
    {
        int code = 0;
        zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        QList<QByteArray> keep;
        QByteArray noise(50 * 1024, 0);
        for (int i = 0; i < 2000; ++i) {
            for (qsizetype k = 0; k < noise.size(); k += 4)
                *reinterpret_cast<quint32 *>(noise.data() + k) = QRandomGenerator::global()->generate();
            keep << noise;
            zip_source_t *src = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(noise.size()), 0);
            const zip_int64_t at = zip_file_add(z, QStringLiteral("snap/g%1.png").arg(i).toUtf8().constData(), src, 0);
            zip_set_file_compression(z, zip_uint64_t(at), ZIP_CM_STORE, 0);
        }
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        keep << png;
        zip_source_t *src = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(png.size()), 0);
        zip_file_add(z, "snap/pacman.png", src, 0);
        if (zip_close(z) != 0)
            return 4;
    }
    t.restart();
    ZipDirectory zip(zipPath);
    const double open = double(t.nsecsElapsed()) / 1000.0;
    QByteArray bytes;
    if (!zip.read(QStringLiteral("pacman.png"), bytes))
        return 5;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    const double shown = double(t.nsecsElapsed()) / 1000.0;
    if (picture.isNull())
        return 6;
    std::printf("zip: %.1f MB, %lld entries; directory read in %.1f ms; picture read and decoded by %.1f ms\n",
                double(QFile(zipPath).size()) / 1e6, qint64(zip.size()), open / 1000.0, shown / 1000.0);
    return 0;
}
