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

quint8 marcasDe(QByteArrayView campo)
{
    quint8 flags = 0;
    for (char c : campo)
        for (const Letra &l : kLetras)
            if (c == l.letra)
                flags |= l.flag;
    return flags;
}

// The name of a machine line, and the rest of the line into m, each field
// through texto (bytes to QString).
template <typename Texto>
QByteArrayView leeMaquina(QByteArrayView linea, MachineDetails::Machine &m, Texto &&texto)
{
    const char *q = linea.data();
    const char *const finLinea = q + linea.size();
    const QByteArrayView nombre = corta(q, finLinea, kTab);
    if (nombre.isEmpty())
        return nombre;
    m.year = texto(corta(q, finLinea, kTab));
    m.manufacturer = texto(corta(q, finLinea, kTab));
    m.status = texto(corta(q, finLinea, kTab));
    m.flags |= marcasDe(corta(q, finLinea, kTab));
    return nombre;
}

// A line of the file without its line end, or false at the end of text.
bool siguiente(const char *&p, const char *fin, QByteArrayView &linea)
{
    if (p >= fin)
        return false;
    linea = corta(p, fin, '\n');
    if (linea.endsWith('\r'))
        linea.chop(1);
    return true;
}

bool esAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

void MachineDetails::clear()
{
    m_archivo.clear();
    m_sueltas.clear();
    m_marcas.reset();
    m_names.clear();
    m_machines.clear();
    m_index.clear();
}

qsizetype MachineDetails::size() const
{
    carga();
    return qsizetype(m_names.size());
}

void MachineDetails::add(const QString &name, const Machine &m)
{
    carga();
    anade(name, m);
}

void MachineDetails::anade(const QString &name, const Machine &m) const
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
    if (!m_archivo.isEmpty()) {
        for (const Suelta &s : m_sueltas)
            if (s.first == name)
                return s.second ? &*s.second : nullptr;
        if (m_sueltas.size() < kSueltas && esAscii(name)) {
            const Suelta &s = m_sueltas.emplace_back(name, buscaEnArchivo(name));
            return s.second ? &*s.second : nullptr;
        }
        carga();
    }
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_machines[size_t(it.value())];
}

bool MachineDetails::leftOut(QStringView name) const
{
    return (flagsOf(name) & (Device | Bios | NotRunnable)) != 0;
}

bool MachineDetails::needsNoRoms(QStringView name) const
{
    return (flagsOf(name) & NoRoms) != 0;
}

quint8 MachineDetails::flagsOf(QStringView name) const
{
    if (!m_archivo.isEmpty() && (m_marcas || marca()))
        return m_marcas->flags(name);
    carga();
    if (m_index.isEmpty())
        return 0;
    const auto it = m_index.constFind(name.toString());
    return it == m_index.cend() ? 0 : m_machines[size_t(it.value())].flags;
}

bool MachineDetails::marca() const
{
    QFile f(m_archivo);
    MachineFlags &marcas = m_marcas.emplace();
    // A file gone or changed since it was read leaves no details.
    if (!f.open(QIODevice::ReadOnly)) {
        marcas.keep(0);
        return true;
    }
    QByteArray leidos;
    QByteArrayView bytes;
    const qint64 tam = f.size();
    if (const uchar *p = tam > 0 ? f.map(0, tam) : nullptr)
        bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(tam));
    else
        bytes = leidos = f.readAll();
    if (!marcas.start(bytes)) {
        m_marcas.reset();
        return false;
    }
    // Line by line and field by field as lee() reads them; only the name and the flags are kept.
    const char *p = bytes.data();
    const char *const fin = p + bytes.size();
    QByteArrayView linea;
    if (siguiente(p, fin, linea) && linea == heading()) {
        while (siguiente(p, fin, linea)) {
            const char *q = linea.data();
            const char *const finLinea = q + linea.size();
            const QByteArrayView nombre = corta(q, finLinea, kTab);
            if (nombre.isEmpty())
                continue;
            for (int campo = 0; campo < 3; ++campo) // year, manufacturer, status
                corta(q, finLinea, kTab);
            marcas.add(nombre.data() - bytes.data(), nombre.size(), marcasDe(corta(q, finLinea, kTab)));
        }
    }
    marcas.keep(Device | Bios | NotRunnable | NoRoms);
    return true;
}

QByteArray MachineDetails::heading()
{
    return QByteArrayLiteral("name\tyear\tmanufacturer\tstatus\tflags");
}

QByteArray MachineDetails::toText() const
{
    carga();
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
    return lee(text);
}

bool MachineDetails::lee(const QByteArray &text) const
{
    const char *p = text.constData();
    const char *const fin = p + text.size();
    QByteArrayView linea;
    if (!siguiente(p, fin, linea) || linea != heading())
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
    while (siguiente(p, fin, linea)) {
        Machine m;
        const QByteArrayView nombre = leeMaquina(linea, m, comun);
        if (!nombre.isEmpty())
            anade(QString::fromUtf8(nombre), m);
    }
    return true;
}

void MachineDetails::carga() const
{
    if (m_archivo.isEmpty())
        return;
    QFile f(std::exchange(m_archivo, QString()));
    m_marcas.reset();
    // A file gone or changed since it was read leaves no details.
    if (f.open(QIODevice::ReadOnly))
        lee(f.readAll());
}

std::optional<MachineDetails::Machine> MachineDetails::buscaEnArchivo(const QString &name) const
{
    QFile f(m_archivo);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray buscado = name.toLatin1();
    constexpr qsizetype kTrozo = 64 * 1024;
    QByteArray trozo; // the lines not looked at yet
    bool cabecera = true;
    for (bool fin = false; !fin;) {
        const qsizetype antes = trozo.size();
        trozo.resize(antes + kTrozo);
        const qint64 n = f.read(trozo.data() + antes, kTrozo);
        trozo.resize(antes + qsizetype(qMax<qint64>(n, 0)));
        fin = n <= 0;
        // Whole lines only: the last one may go on in the next piece.
        const char *p = trozo.constData();
        qsizetype hasta = trozo.size();
        if (!fin && (hasta = QByteArrayView(trozo).lastIndexOf('\n') + 1) == 0)
            continue;
        QByteArrayView linea;
        while (siguiente(p, trozo.constData() + hasta, linea)) {
            if (std::exchange(cabecera, false))
                continue;
            const char *q = linea.data();
            QByteArrayView nombre = corta(q, linea.data() + linea.size(), kTab);
            if (nombre.isEmpty())
                continue;
            if (nombre.startsWith("\xEF\xBB\xBF")) // as QString::fromUtf8 reads the name
                nombre = nombre.sliced(3);
            if (nombre != QByteArrayView(buscado))
                continue;
            Machine m;
            leeMaquina(linea, m, [](QByteArrayView v) { return QString::fromUtf8(v); });
            return m;
        }
        trozo.remove(0, hasta);
    }
    return std::nullopt;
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
    // The heading, and whether a machine follows it.
    const auto lineaSiguiente = [&f] {
        QByteArray l = f.readLine();
        if (l.endsWith('\n'))
            l.chop(1);
        if (l.endsWith('\r'))
            l.chop(1);
        return l;
    };
    if (lineaSiguiente() != heading()) {
        if (error)
            *error = QStringLiteral("not a machine details file");
        return false;
    }
    while (!f.atEnd()) {
        const QByteArray l = lineaSiguiente();
        if (!l.isEmpty() && !l.startsWith(kTab)) {
            m_archivo = path;
            break;
        }
    }
    return true;
}

bool MachineDetails::write(const QString &path, QString *error) const
{
    return TextFiles::escribeBytes(path, toText(), error);
}
