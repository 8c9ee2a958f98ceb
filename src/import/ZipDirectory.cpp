/*
 * Wraps a libzip archive opened read-only. The constructor walks the zip's directory once and maps
 * each entry's lower-cased base name to its index; read finds the index by that name and copies
 * the entry whole into a buffer. Failures leave their text in m_error.
 */
#include "ZipDirectory.h"

#include <QFile>

#include <zip.h>

ZipDirectory::ZipDirectory(const QString &path) : m_path(path)
{
    int code = 0;
    // Encoded with Qt's file-name encoding so that non-ASCII paths reach the C API as the system
    // expects.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!m_zip) {
        zip_error_t e;
        // zip_open gives only an error code; libzip's error struct turns it into text and is then
        // freed.
        zip_error_init_with_code(&e, code);
        m_error = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        return;
    }
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    m_entries.reserve(qsizetype(qMax<zip_int64_t>(0, n)));
    for (zip_int64_t i = 0; i < n; ++i) {
        const char *name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // Entries whose name cannot be read are skipped.
        if (!name)
            continue;
        QString s = QString::fromUtf8(name);
        if (s.endsWith(QLatin1Char('/')))
            continue; // a folder
        // Keeps the part after the last slash, e.g. "Flyers/PacMan.PNG" becomes "pacman.png".
        s = s.mid(s.lastIndexOf(QLatin1Char('/')) + 1).toLower();
        // The first entry of a name wins, as in a folder listing.
        if (!s.isEmpty() && !m_entries.contains(s))
            m_entries.insert(s, zip_uint64_t(i));
    }
}

ZipDirectory::~ZipDirectory()
{
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipDirectory::contains(const QString &fileName) const
{
    return m_entries.contains(fileName.toLower());
}

bool ZipDirectory::read(const QString &fileName, QByteArray &out, qint64 limit)
{
    out.clear();
    const auto it = m_entries.constFind(fileName.toLower());
    if (!m_zip || it == m_entries.cend())
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known to size the buffer, so an entry whose stat lacks it is refused.
    if (zip_stat_index(m_zip, *it, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        m_error = QString::fromUtf8(zip_strerror(m_zip));
        return false;
    }
    // Checked against the stated size before anything is allocated; the default limit is 64 MiB.
    if (qint64(st.size) > limit) {
        m_error = QStringLiteral("entry too large");
        return false;
    }
    zip_file_t *f = zip_fopen_index(m_zip, *it, 0);
    if (!f) {
        m_error = QString::fromUtf8(zip_strerror(m_zip));
        return false;
    }
    out.resize(qsizetype(st.size));
    zip_int64_t got = 0;
    // zip_fread may return fewer bytes than asked, so it loops; a return of 0 or less ends the
    // loop, and a short read then clears out and returns false.
    while (got < zip_int64_t(st.size)) {
        const zip_int64_t r = zip_fread(f, out.data() + got, st.size - zip_uint64_t(got));
        if (r <= 0)
            break;
        got += r;
    }
    const bool whole = got == zip_int64_t(st.size);
    if (!whole)
        m_error = QString::fromUtf8(zip_file_strerror(f));
    zip_fclose(f);
    if (!whole)
        out.clear();
    return whole;
}
