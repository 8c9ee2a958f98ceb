/*
 * Checks DirectoryTree, which takes a list of drives and a start path and exposes the current
 * directory, its drive, the files in it and the tree's visible lines with path, level and expanded
 * flag. Each test builds a tree, either in a temporary directory or over system roots, and
 * compares these accessors. changeDrive and open are checked both when they succeed and when they
 * are refused, and a refusal must leave the previous state. m_tmp lives as long as the test
 * object, so all three slots share one temporary directory.
 */
#include "DirectoryTree.h"

#include <QtTest>

class tst_directorytree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chainAndFiles();
    void drives();
    void unreadableKeepsThePrevious();

private:
    QTemporaryDir m_tmp;
};

void tst_directorytree::chainAndFiles()
{
    const QString baseName = m_tmp.path();
    QVERIFY(QDir(baseName).mkpath(QStringLiteral("a/b")));
    QVERIFY(QDir(baseName).mkpath(QStringLiteral("a/C")));
    QFile f(baseName + QStringLiteral("/a/z.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QFile g(baseName + QStringLiteral("/a/B.zip"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();

    // The drive list holds only the temporary directory. The start path's trailing slash is
    // dropped, so current() compares equal to ".../a" without it.
    DirectoryTree t({baseName}, baseName + QStringLiteral("/a/"));
    QCOMPARE(t.current(), baseName + QStringLiteral("/a"));
    QCOMPARE(t.drive(), baseName);
    // Files are sorted with case ignored, so "B.zip" comes before "z.txt". Subdirectories are not
    // among them.
    QCOMPARE(t.files(), (QStringList{"B.zip", "z.txt"}));
    const auto &l = t.lines();
    // Four lines: the drive at level 0, "a" expanded at level 1, then its children b and C at
    // level 2. b comes before C because case is ignored, and neither child is expanded.
    QCOMPARE(int(l.size()), 4);
    QCOMPARE(l[0].path, baseName);
    QCOMPARE(l[0].level, 0);
    QVERIFY(l[1].expanded && l[1].level == 1);
    QCOMPARE(l[2].path, baseName + QStringLiteral("/a/b"));
    QVERIFY(!l[2].expanded && l[2].level == 2);
    QCOMPARE(l[3].path, baseName + QStringLiteral("/a/C"));
}

void tst_directorytree::drives()
{
    // Entries that differ only by a trailing slash collapse into one, so three entries give two
    // drives, listed as "/" then "/tmp".
    DirectoryTree t({QStringLiteral("/tmp/"), QStringLiteral("/"), QStringLiteral("/tmp")}, QStringLiteral("/"));
    QCOMPARE(t.drives(), (QStringList{"/", "/tmp"}));
    QCOMPARE(t.current(), QStringLiteral("/"));
    QCOMPARE(t.lines().front().path, QStringLiteral("/"));
    QVERIFY(t.changeDrive(QStringLiteral("/tmp")));
    QCOMPARE(t.current(), QStringLiteral("/tmp"));
    QCOMPARE(t.drive(), QStringLiteral("/tmp"));
    // Back on "/", the directory last open there.
    QVERIFY(t.changeDrive(QStringLiteral("/")));
    QCOMPARE(t.current(), QStringLiteral("/"));
    // mountedDrives is static and depends on the host, so it is only checked for being non-empty.
    QVERIFY(!DirectoryTree::mountedDrives().isEmpty());
}

void tst_directorytree::unreadableKeepsThePrevious()
{
    const QString absent = m_tmp.path() + QStringLiteral("/no-medium");
    DirectoryTree t({absent}, m_tmp.path());
    const QString before = t.current();
    // Both calls fail on a path that cannot be read, and current() must still equal its earlier
    // value.
    QVERIFY(!t.changeDrive(absent));
    QVERIFY(!t.open(absent + QStringLiteral("/x")));
    QCOMPARE(t.current(), before);
    QCOMPARE(t.drive(), QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(tst_directorytree)
#include "tst_directorytree.moc"
