/*
 * Lists a zip archive's members through libzip, from a file path or from bytes in memory, without
 * decompressing anything. Both entry points open the archive read-only, share members() to collect
 * the entries, and turn libzip error codes into a Problem. The archive is discarded afterwards
 * without writing.
 */
#include "ZipCentralDirectory.h"

#include <QFile>

#include <zip.h>

namespace {

// Every code not listed, including read and memory errors, counts as Damaged.
ZipCentralDirectory::Problem problemOf(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return ZipCentralDirectory::Problem::NotAZip;
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return ZipCentralDirectory::Problem::CannotOpen;
    default:
        return ZipCentralDirectory::Problem::Damaged;
    }
}

QString words(zip_error_t *e)
{
    return QString::fromLocal8Bit(zip_error_strerror(e));
}

// Stops at the first member that cannot be stat'ed, leaving the entries gathered so far in out.
// Members with no name, an empty name or a trailing '/' are skipped, and size or CRC is 0 when
// libzip does not report it.
bool members(zip_t *z, std::vector<ZipCentralDirectory::Entry> &out, ZipCentralDirectory::Problem &problem, QString *detail)
{
    const zip_int64_t n = zip_get_num_entries(z, 0);
    out.clear();
    // A negative count would otherwise wrap in the size_t cast; with it the loop simply does not
    // run.
    out.reserve(size_t(qMax<zip_int64_t>(n, 0)));
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) {
            problem = ZipCentralDirectory::Problem::Damaged;
            if (detail)
                *detail = words(zip_get_error(z));
            return false;
        }
        if (!(st.valid & ZIP_STAT_NAME) || !st.name)
            continue;
        ZipCentralDirectory::Entry e;
        e.name = QByteArray(st.name);
        if (e.name.isEmpty() || e.name.endsWith('/'))
            continue; // a folder inside the archive, or a member no file can be
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        out.push_back(std::move(e));
    }
    problem = ZipCentralDirectory::Problem::None;
    return true;
}

} // namespace

bool ZipCentralDirectory::read(const QString &path, std::vector<Entry> &out, Problem &problem, QString *detail)
{
    out.clear();
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        problem = problemOf(code);
        if (detail)
            *detail = words(&e);
        zip_error_fini(&e);
        return false;
    }
    const bool ok = members(z, out, problem, detail);
    zip_discard(z);
    return ok;
}

bool ZipCentralDirectory::readBytes(const QByteArray &bytes, std::vector<Entry> &out, Problem &problem, QString *detail)
{
    out.clear();
    zip_error_t e;
    zip_error_init(&e);
    // Passing 0 as freep means libzip never frees the buffer, so bytes must outlive the source; it
    // does here because everything ends inside this call.
    zip_source_t *src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &e);
    if (!src) {
        // No detail is set for this failure.
        problem = Problem::Damaged;
        zip_error_fini(&e);
        return false;
    }
    zip_t *z = zip_open_from_source(src, ZIP_RDONLY, &e);
    if (!z) {
        problem = problemOf(zip_error_code_zip(&e));
        if (detail)
            *detail = words(&e);
        // A source that failed to open still belongs to the caller; once opened, the archive owns
        // it and zip_discard frees it.
        zip_source_free(src);
        zip_error_fini(&e);
        return false;
    }
    const bool ok = members(z, out, problem, detail);
    zip_discard(z);
    zip_error_fini(&e);
    return ok;
}
