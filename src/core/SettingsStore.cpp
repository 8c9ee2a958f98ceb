/*
 * Keeps settings as a flat map from "section/key" to text. load fills the map once from the INI
 * file, and sync writes it whole through IniText and TextFiles. GrabaDato and LeeDato are the
 * map's accessors: datos_escribe and datos_lee go through them with one key table bound to
 * AppState fields, and window placements use section "Windows". m_pending marks changes not yet
 * written, which the destructor flushes. A file judged broken at load is renamed aside by
 * setBrokenAside, which the first sync calls.
 */
#include "SettingsStore.h"

#include "AppState.h"
#include "Blanks.h"
#include "IniText.h"
#include "NumberText.h"
#include "TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <vector>

using NumberText::withBlank;

QString SettingsStore::userFile()
{
    // QSettings is built only to learn the per-user INI path it would use. Nothing is read or
    // written through it here.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvel"), QStringLiteral("Tarvel"))
        .fileName();
}

SettingsStore::SettingsStore() : SettingsStore(userFile())
{
}

SettingsStore::SettingsStore(const QString &iniFile) : m_file(iniFile)
{
    read();
}

SettingsStore::SettingsStore(Unread) : m_file(userFile())
{
}

void SettingsStore::read()
{
    // Reading happens at most once, so a later read() cannot overwrite values already stored by
    // GrabaDato.
    if (m_read)
        return;
    m_read = true;
    load();
}

SettingsStore::~SettingsStore()
{
    // What was stored and not yet written reaches the file, as it always did.
    if (m_pending)
        sync();
}

bool SettingsStore::looksBinary(const QByteArray &bytes)
{
    // Any control byte but tab, line feed and carriage return marks the file as not text. Bytes
    // 0x80 and above pass, so UTF-8 text is accepted.
    for (char c : bytes) {
        const uchar u = uchar(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return true;
    }
    return false;
}

void SettingsStore::load()
{
    QFile f(m_file);
    if (!f.exists())
        return; // no settings yet: the start values stay
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that cannot be read is set aside as a broken one, not
        // written over; a directory in its place no save can replace.
        m_broken = QFileInfo(m_file).isFile();
        return;
    }
    m_broken = looksBinary(f.readAll());
    f.close();
    if (!m_broken) {
        QSettings s(m_file, QSettings::IniFormat);
        // A broken file leaves m_values empty, so every getter sees absent keys and the program
        // keeps its start values.
        m_broken = s.status() == QSettings::FormatError;
        if (!m_broken)
            for (const QString &k : s.allKeys()) {
                // The reader can give keys that no write makes ("/a//b/"):
                // they are kept in the form a write gives them.
                const QString key = k.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
                // Keys that join to nothing, such as "/", are skipped.
                if (!key.isEmpty())
                    m_values.insert(key, s.value(k).toString());
            }
    }
}

void SettingsStore::setBrokenAside()
{
    // Acts at most once: an earlier rename or a recorded failure both stop it, and a file that is
    // not broken is never moved.
    if (!m_broken || !m_setAside.isEmpty() || !m_setAsideError.isEmpty())
        return;
    const QString baseName = m_file + QStringLiteral(".broken-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = baseName;
    // When the time-stamped name is taken, "-2", "-3" and so on are tried until one is free, so an
    // earlier aside file is never replaced.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = baseName + QLatin1Char('-') + QString::number(n);
    QFile f(m_file);
    if (f.rename(target))
        m_setAside = target;
    else
        m_setAsideError = f.errorString();
}

// ("Windows", "Main_x") gives "Windows/Main_x", and ("General", "iLenguaje") gives "iLenguaje",
// the same form load builds from the file.
QString SettingsStore::keyOf(const QString &section, const QString &key) const
{
    // Qt files top-level keys under [General] by itself.
    if (section == QLatin1String("General"))
        return key;
    return section + QLatin1Char('/') + key;
}

int SettingsStore::GrabaDato(const QString &section, const QString &key, const QString &value)
{
    // Only the map changes. The file changes at the next sync, or in the destructor because
    // m_pending is set.
    m_values.insert(keyOf(section, key), value);
    m_pending = true;
    return 1;
}

int SettingsStore::LeeDato(const QString &section, const QString &key, QString &value)
{
    // "XXXX" is both the default for a missing key and a stored value treated as absent, so either
    // case gives -1 and an empty value.
    const QString readBack = m_values.value(keyOf(section, key), QStringLiteral("XXXX"));
    if (readBack == QLatin1String("XXXX")) {
        value.clear();
        return -1;
    }
    value = readBack;
    return 1;
}

namespace {

const QString kGeneralSection = QStringLiteral("General");

// One row of the "General" table: how a key maps onto its variable.
struct Key {
    const char *name;
    enum Kind { Number16, Number32, Text } kind;
    // Text rows set only text and the two number kinds set only number. datos_escribe and
    // datos_lee choose the side by testing text.
    qint32 *number;
    QString *text;
};


// The 22 keys in the order they are written and read.
std::vector<Key> table(AppState &st)
{
    // Only emulator profile 1 is stored. Emulador_1_lCantidad and emul_lCantidad both point at
    // e.lCantidad, so on reading, the later row wins when both hold numbers.
    tEmulador &e = st.emulators[1];
    return {
        {"iLenguaje", Key::Number16, &st.iLenguaje, nullptr},
        {"status_GrupoEnCurso", Key::Number32, &st.lGrupoEnCurso, nullptr},
        {"status_Grupos_Cantidad", Key::Number32, &st.lGruposCantidad, nullptr},
        {"status_Game_Actual", Key::Number32, &st.lJuegoActual, nullptr},
        {"MostrarImagen", Key::Number32, &st.MostrarImagen, nullptr},
        {"SiempreVisible", Key::Number32, &st.SiempreVisible, nullptr},
        {"lVisualizarLista", Key::Number32, &st.lVisualizarLista, nullptr},
        {"lBuscarAlComenzar", Key::Number32, &st.lBuscarAlComenzar, nullptr},
        {"status_EEC", Key::Number32, &st.lEmuladorEnCurso, nullptr},
        {"status_sRutaDatos", Key::Text, nullptr, &st.sRutaDatos},
        {"status_sRutaTempZIP", Key::Text, nullptr, &st.sRutaTempZIP},
        {"sArchivoDataJuegos", Key::Text, nullptr, &st.sArchivoDataJuegos},
        {"sArchivoDataGrupos", Key::Text, nullptr, &st.sArchivoDataGrupos},
        {"Emulador_1_lCantidad", Key::Number32, &e.lCantidad, nullptr},
        {"emul_sRutaEXE", Key::Text, nullptr, &e.sRutaEXE},
        {"emul_sRutaROMS", Key::Text, nullptr, &e.sRutaROMS},
        {"emul_sRutaZIPS", Key::Text, nullptr, &e.sRutaZIPS},
        {"emul_sRutaPICS", Key::Text, nullptr, &e.sRutaPICS},
        {"emul_sArchivoConROMS", Key::Text, nullptr, &e.sArchivoConROMS},
        {"emul_lCantidad", Key::Number32, &e.lCantidad, nullptr},
        {"emul_lEncontrados", Key::Number32, &e.lEncontrados, nullptr},
        {"emul_lArchivos", Key::Number32, &e.lArchivos, nullptr},
    };
}

} // namespace

bool SettingsStore::datos_escribe(const AppState &cst)
{
    // The table is shared with datos_lee; writing does not change the state.
    AppState &st = const_cast<AppState &>(cst);
    // The rows point into st, so the table is built fresh for each call and lives only for it.
    const std::vector<Key> keys = table(st);
    for (const Key &c : keys) {
        const QString value = c.text ? trimBlanks(*c.text) : withBlank(*c.number);
        GrabaDato(kGeneralSection, QString::fromLatin1(c.name), value);
    }
    // One sync after all the rows, so the file is written once and its result is returned.
    return sync();
}

void SettingsStore::datos_lee(AppState &st)
{
    tEmulador &e = st.emulators[1];
    const std::vector<Key> keys = table(st);
    for (const Key &c : keys) {
        QString value;
        // An absent key, or one holding "XXXX", leaves its field as it was.
        if (LeeDato(kGeneralSection, QString::fromLatin1(c.name), value) != 1)
            continue;
        if (c.text) {
            *c.text = value;
        } else if (c.kind == Key::Number16) {
            qint16 v = 0;
            if (NumberText::strict16(value, v)) // not a number: the start value stays
                *c.number = v;
        } else {
            qint32 v = 0;
            if (NumberText::strict32(value, v))
                *c.number = v;
        }
    }
    // Only profile 1 exists; a count above the table's size cannot be right.
    st.lEmuladorEnCurso = 1;
    // A stored count of -5 becomes 0, and one above GameCatalogue::kMaxGames becomes kMaxGames.
    e.lCantidad = qBound(0, e.lCantidad, qint32(GameCatalogue::kMaxGames));
}

void SettingsStore::GuardaVentana(const QString &name, const QRect &g)
{
    const QString w = QStringLiteral("Windows");
    // The top goes under _x and the left under _y, as the header states. RestauraPosicion reads
    // them back the same way round.
    GrabaDato(w, name + QStringLiteral("_x"), QString::number(g.y()));
    GrabaDato(w, name + QStringLiteral("_y"), QString::number(g.x()));
    GrabaDato(w, name + QStringLiteral("_w"), QString::number(g.width()));
    GrabaDato(w, name + QStringLiteral("_h"), QString::number(g.height()));
    // Each placement reaches the file at once rather than waiting for the destructor.
    sync();
}

void SettingsStore::GuardaPosicion(const QString &name, const QRect &g)
{
    const QString w = QStringLiteral("Windows");
    GrabaDato(w, name + QStringLiteral("_x"), QString::number(g.y()));
    GrabaDato(w, name + QStringLiteral("_y"), QString::number(g.x()));
    sync();
}

static bool readInteger(SettingsStore &s, const QString &key, qint32 &v)
{
    QString text;
    if (s.LeeDato(QStringLiteral("Windows"), key, text) != 1)
        return false;
    // A stored text that strict32 refuses counts the same as a missing key.
    return NumberText::strict32(text, v);
}

void SettingsStore::RestauraPosicion(const QString &name, QRect &g)
{
    qint32 v = 0;
    // Each coordinate is applied on its own, so a missing _y still moves the top. moveTop and
    // moveLeft keep the size.
    if (readInteger(*this, name + QStringLiteral("_x"), v))
        g.moveTop(v);
    if (readInteger(*this, name + QStringLiteral("_y"), v))
        g.moveLeft(v);
}

void SettingsStore::RestauraVentana(const QString &name, QRect &g)
{
    RestauraPosicion(name, g);
    qint32 v = 0;
    // Zero or negative sizes are ignored, so a damaged entry cannot shrink the window to nothing.
    if (readInteger(*this, name + QStringLiteral("_w"), v) && v > 0)
        g.setWidth(v);
    if (readInteger(*this, name + QStringLiteral("_h"), v) && v > 0)
        g.setHeight(v);
}

QByteArray SettingsStore::text() const
{
    return IniText::write(m_values);
}

bool SettingsStore::sync()
{
    setBrokenAside(); // a broken file is never written over
    // The settings directory may not exist on a first run. mkpath creates every missing level.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    m_error.clear();
    // m_error is cleared first, so it holds only the reason for the latest failed write.
    if (!TextFiles::writeBytes(m_file, text(), &m_error))
        return false; // still pending: the next sync tries again
    m_pending = false;
    return true;
}
