#include "MachineDetails.h"

#include "TextFiles.h"

#include <QFile>

#include <cstring>

namespace {

constexpr char kTab = '\t';

struct Letra {
    MachineDetails::Flag flag;
    char letra;
};
constexpr Letra kLetras[] = {
    {MachineDetails::Device, 'd'},      {MachineDetails::Bios, 'b'},
    {MachineDetails::Mechanical, 'm'},  {MachineDetails::NotRunnable, 'x'},
    {MachineDetails::NoRoms, 'n'},
};

// A field never holds the file's separators.
QByteArray campo(const QString &s)
{
    QByteArray b = s.toUtf8();
    for (char &c : b)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return b;
}

// The next piece of [p, fin) up to sep (or fin); p moves past the separator.
QByteArrayView corta(const char *&p, const char *fin, char sep)
{
    const char *s = static_cast<const char *>(std::memchr(p, sep, size_t(fin - p)));
    const char *e = s ? s : fin;
    QByteArrayView v(p, e - p);
    p = s ? s + 1 : fin;
    return v;
}

} // namespace

void MachineDetails::clear()
{
    m_names.clear();
    m_machines.clear();
    m_index.clear();
}

void MachineDetails::add(const QString &name, const Machine &m)
{
    const qsizetype antes = m_index.size();
    int &indice = m_index[name]; // one look-up, whether or not it is there
    if (m_index.size() == antes)
        return;
    indice = int(m_names.size());
    m_names.push_back(name);
    m_machines.push_back(m);
}

const MachineDetails::Machine *MachineDetails::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_machines[size_t(it.value())];
}

bool MachineDetails::leftOut(const QString &name) const
{
    const Machine *m = find(name);
    return m && (m->flags & (Device | Bios | NotRunnable)) != 0;
}

bool MachineDetails::needsNoRoms(const QString &name) const
{
    const Machine *m = find(name);
    return m && m->is(NoRoms);
}

QByteArray MachineDetails::heading()
{
    return QByteArrayLiteral("name\tyear\tmanufacturer\tstatus\tflags");
}

QByteArray MachineDetails::toText() const
{
    QByteArray out = heading() + "\r\n";
    out.reserve(qsizetype(m_names.size()) * 48);
    for (size_t i = 0; i < m_names.size(); ++i) {
        const Machine &m = m_machines[i];
        out += campo(m_names[i]);
        out += kTab;
        out += campo(m.year);
        out += kTab;
        out += campo(m.manufacturer);
        out += kTab;
        out += campo(m.status);
        out += kTab;
        for (const Letra &l : kLetras)
            if (m.is(l.flag))
                out += l.letra;
        out += "\r\n";
    }
    return out;
}

bool MachineDetails::parse(const QByteArray &text)
{
    clear();
    const char *p = text.constData();
    const char *const fin = p + text.size();
    QByteArrayView primera = corta(p, fin, '\n');
    if (primera.endsWith('\r'))
        primera.chop(1);
    if (primera != heading())
        return false;

    // Years, makers and statuses repeat all over the list (MAME 0.251: 98
    // years and 3,247 makers for 45,294 machines): one string each.
    QHash<QByteArray, QString> comunes;
    const auto comun = [&comunes](QByteArrayView v) {
        auto it = comunes.constFind(QByteArray::fromRawData(v.data(), v.size()));
        if (it == comunes.cend())
            it = comunes.insert(v.toByteArray(), QString::fromUtf8(v));
        return it.value();
    };

    const qsizetype estimadas = text.size() / 48;
    m_names.reserve(size_t(estimadas));
    m_machines.reserve(size_t(estimadas));
    m_index.reserve(estimadas);
    while (p < fin) {
        QByteArrayView linea = corta(p, fin, '\n');
        if (linea.endsWith('\r'))
            linea.chop(1);
        if (linea.isEmpty())
            continue;
        const char *q = linea.data();
        const char *const finLinea = q + linea.size();
        const QByteArrayView nombre = corta(q, finLinea, kTab);
        if (nombre.isEmpty())
            continue;
        Machine m;
        m.year = comun(corta(q, finLinea, kTab));
        m.manufacturer = comun(corta(q, finLinea, kTab));
        m.status = comun(corta(q, finLinea, kTab));
        for (char c : corta(q, finLinea, kTab))
            for (const Letra &l : kLetras)
                if (c == l.letra)
                    m.flags |= l.flag;
        add(QString::fromUtf8(nombre), m);
    }
    return true;
}

bool MachineDetails::read(const QString &path, QString *error)
{
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (!parse(f.readAll())) {
        if (error)
            *error = QStringLiteral("not a machine details file");
        return false;
    }
    return true;
}

bool MachineDetails::write(const QString &path, QString *error) const
{
    return TextFiles::escribeBytes(path, toText(), error);
}
