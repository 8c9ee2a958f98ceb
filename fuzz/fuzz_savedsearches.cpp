// Feeds arbitrary bytes as a saved searches file (searches.txt): whatever
// is read has valid names, no two alike and no line breaks or tabs where
// the file's lines would break, and is written back as bytes that read as
// the same searches.
#include "SavedSearches.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    SavedSearches s;
    s.parse(bytes);
    QSet<QString> names;
    for (const SavedSearches::Search &one : s.searches()) {
        if (!SavedSearches::validName(one.name) || names.contains(one.name) || one.text.isEmpty()
            || one.text.contains(u'\t') || one.text.contains(u'\n') || one.text.contains(u'\r'))
            std::abort();
        names.insert(one.name);
    }
    SavedSearches back;
    back.parse(s.toBytes());
    if (back.searches() != s.searches())
        std::abort();
    return 0;
}
