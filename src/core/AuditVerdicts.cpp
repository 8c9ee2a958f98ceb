/*
 * Keeps audit verdicts by short name and stores them as text: a heading line, then one
 * tab-separated line per machine (name, verdict letter, files, missing, wrong), followed by one
 * field per shared set with four space-separated parts. toText and parse mirror each other; write
 * and read add the file, pathFor picks one cache file per start directory, and applyPresence
 * copies the verdicts into the catalogue's presence values.
 */
#include "AuditVerdicts.h"

#include "AppState.h"
#include "TextFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kHeading[] = "tarvel audit verdicts 1";
// A letter's position here is the enum's value both ways: toText indexes the string, and parse
// takes strchr's offset.
constexpr char kVerdicts[] = "GBXNO"; // in the order of AuditSummary::Verdict
constexpr char kKinds[] = "PBD";      // in the order of AuditSummary::Kind

bool number(QByteArrayView v, int &out)
{
    bool ok = false;
    // Negative or non-numeric text fails, so "-1" is rejected.
    out = v.toByteArray().toInt(&ok);
    return ok && out >= 0;
}

} // namespace

const AuditSummary *AuditVerdicts::find(QStringView name) const
{
    // Names are keyed by their UTF-8 bytes, so a lookup converts the name first.
    const auto it = m_byName.constFind(name.toUtf8());
    return it == m_byName.cend() ? nullptr : &*it;
}

bool AuditVerdicts::present(AuditSummary::Verdict v)
{
    using V = AuditSummary::Verdict;
    return v == V::Good || v == V::BestAvailable || v == V::NoneNeeded;
}

QByteArray AuditVerdicts::toText() const
{
    QList<QByteArray> names = m_byName.keys();
    // Names are sorted so that the same verdicts always produce the same file.
    std::sort(names.begin(), names.end());
    QByteArray out = QByteArray(kHeading) + "\r\n";
    for (const QByteArray &n : std::as_const(names)) {
        const AuditSummary &s = m_byName[n];
        out += n + '\t' + kVerdicts[int(s.verdict)] + '\t' + QByteArray::number(s.files) + '\t'
               + QByteArray::number(s.missing) + '\t' + QByteArray::number(s.wrong);
        for (const AuditSummary::Shared &sh : s.shared)
            out += '\t' + sh.set.toUtf8() + ' ' + kKinds[int(sh.kind)] + ' ' + QByteArray::number(sh.missing) + ' '
                   + (sh.present ? '1' : '0');
        out += "\r\n";
    }
    return out;
}

bool AuditVerdicts::parse(const QByteArray &text)
{
    QHash<QByteArray, AuditSummary> byName;
    const QList<QByteArray> lines = text.split('\n');
    // The first line is trimmed because it may end in "\r"; any other first line rejects the whole
    // text.
    if (lines.isEmpty() || lines.first().trimmed() != kHeading)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        // One malformed line rejects the whole text, and the held verdicts stay unchanged because
        // m_byName is replaced only after the last line.
        if (f.size() < 5 || f[0].isEmpty() || f[1].size() != 1)
            return false;
        AuditSummary s;
        const char *v = std::strchr(kVerdicts, f[1][0]);
        // strchr also matches the terminating NUL when the letter is '\0'; !*v excludes that case.
        if (!v || !*v || !number(f[2], s.files) || !number(f[3], s.missing) || !number(f[4], s.wrong))
            return false;
        s.verdict = AuditSummary::Verdict(v - kVerdicts);
        for (qsizetype k = 5; k < f.size(); ++k) {
            const QList<QByteArray> p = f[k].split(' ');
            AuditSummary::Shared sh;
            // A field such as "abc B 3 1" gives set abc, the kind at B's position in kKinds, 3
            // missing files, and the set present.
            const char *kind = p.size() == 4 && p[1].size() == 1 ? std::strchr(kKinds, p[1][0]) : nullptr;
            if (!kind || !*kind || p[0].isEmpty() || !number(p[2], sh.missing) || (p[3] != "0" && p[3] != "1"))
                return false;
            sh.set = QString::fromUtf8(p[0]);
            sh.kind = AuditSummary::Kind(kind - kKinds);
            sh.present = p[3] == "1";
            s.shared.push_back(sh);
        }
        // When a name appears twice, the later line replaces the earlier one.
        byName.insert(f[0], s);
    }
    m_byName = std::move(byName);
    return true;
}

bool AuditVerdicts::read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return parse(f.readAll());
}

bool AuditVerdicts::write(const QString &path, QString *error) const
{
    QDir().mkpath(QFileInfo(path).path());
    return TextFiles::writeBytes(path, toText(), error);
}

QString AuditVerdicts::pathFor(const QString &startDir)
{
    // The first 16 hex digits of a hash of the absolute start directory give each start directory
    // its own file.
    const QByteArray key = QFile::encodeName(QDir(startDir).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarvel/verdicts-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16))
           + QStringLiteral(".txt");
}

void AuditVerdicts::applyPresence(AppState &st) const
{
    // With no verdicts, both the catalogue and lEncontrados are left as they are.
    if (m_byName.isEmpty())
        return;
    const qint32 count = qBound(0, st.count(), qint32(GameCatalogue::kMaxGames));
    qint32 found = 0;
    for (int i = 1; i <= count; ++i) {
        tJuego &j = st.games[i];
        if (const AuditSummary *s = find(j.sIdent))
            j.iExiste = present(s->verdict) ? (j.iExiste != 0 ? j.iExiste : qint16(1)) : qint16(0);
        if (j.iExiste != 0)
            ++found;
    }
    // The count also includes machines without a verdict whose value was already nonzero.
    st.emu().lEncontrados = found;
}
