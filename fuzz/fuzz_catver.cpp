// Feeds arbitrary bytes as a user's catver.ini: whatever its categories are,
// written back as a plain [Category] section they read as themselves; and
// the same bytes read as a machine traits file (listtraits.txt) give a
// table whose text reads back as itself.
#include "CategoryIni.h"
#include "MachineTraits.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QHash<QString, QString> categories = CategoryIni::parse(bytes);
    QByteArray again("[Category]\n");
    for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
        if (it.key().isEmpty() || it.key().contains(u'=') || it.key().contains(u'\n'))
            std::abort();
        again += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    }
    if (CategoryIni::parse(again) != categories)
        std::abort();

    MachineTraits traits;
    if (traits.parse(bytes)) {
        MachineTraits back;
        if (!back.parse(traits.toText()) || back.toText() != traits.toText() || back.size() != traits.size())
            std::abort();
    }
    return 0;
}
