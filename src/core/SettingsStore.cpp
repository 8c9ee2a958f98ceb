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

using NumberText::conBlanco;

QString SettingsStore::archivoDeUsuario()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvel"), QStringLiteral("Tarvel"))
        .fileName();
}

SettingsStore::SettingsStore() : SettingsStore(archivoDeUsuario())
{
}

SettingsStore::SettingsStore(const QString &archivoIni) : m_archivo(archivoIni)
{
    lee();
}

SettingsStore::SettingsStore(SinLeer) : m_archivo(archivoDeUsuario())
{
}

void SettingsStore::lee()
{
    if (m_leido)
        return;
    m_leido = true;
    carga();
}

SettingsStore::~SettingsStore()
{
    // What was stored and not yet written reaches the file, as it always did.
    if (m_pendiente)
        sync();
}

bool SettingsStore::pareceBinario(const QByteArray &bytes)
{
    for (char c : bytes) {
        const uchar u = uchar(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return true;
    }
    return false;
}

void SettingsStore::carga()
{
    QFile f(m_archivo);
    if (!f.exists())
        return; // no settings yet: the start values stay
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that cannot be read is set aside as a broken one, not
        // written over; a directory in its place no save can replace.
        m_roto = QFileInfo(m_archivo).isFile();
        return;
    }
    m_roto = pareceBinario(f.readAll());
    f.close();
    if (!m_roto) {
        QSettings s(m_archivo, QSettings::IniFormat);
        m_roto = s.status() == QSettings::FormatError;
        if (!m_roto)
            for (const QString &k : s.allKeys()) {
                // The reader can give keys that no write makes ("/a//b/"):
                // they are kept in the form a write gives them.
                const QString clave = k.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
                if (!clave.isEmpty())
                    m_valores.insert(clave, s.value(k).toString());
            }
    }
}

void SettingsStore::apartaRoto()
{
    if (!m_roto || !m_apartado.isEmpty() || !m_errorApartado.isEmpty())
        return;
    const QString base = m_archivo + QStringLiteral(".broken-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString destino = base;
    for (int n = 2; QFileInfo::exists(destino); ++n)
        destino = base + QLatin1Char('-') + QString::number(n);
    QFile f(m_archivo);
    if (f.rename(destino))
        m_apartado = destino;
    else
        m_errorApartado = f.errorString();
}

QString SettingsStore::claveDe(const QString &seccion, const QString &clave) const
{
    // Qt files top-level keys under [General] by itself.
    if (seccion == QLatin1String("General"))
        return clave;
    return seccion + QLatin1Char('/') + clave;
}

int SettingsStore::GrabaDato(const QString &seccion, const QString &clave, const QString &valor)
{
    m_valores.insert(claveDe(seccion, clave), valor);
    m_pendiente = true;
    return 1;
}

int SettingsStore::LeeDato(const QString &seccion, const QString &clave, QString &valor)
{
    const QString leido = m_valores.value(claveDe(seccion, clave), QStringLiteral("XXXX"));
    if (leido == QLatin1String("XXXX")) {
        valor.clear();
        return -1;
    }
    valor = leido;
    return 1;
}

namespace {

const QString kGeneral = QStringLiteral("General");

// One row of the "General" table: how a key maps onto its variable.
struct Clave {
    const char *nombre;
    enum Tipo { Num16, Num32, Texto } tipo;
    qint32 *num;
    QString *texto;
};


// The 22 keys in the order they are written and read.
std::vector<Clave> tabla(AppState &st)
{
    tEmulador &e = st.emuladores[1];
    return {
        {"iLenguaje", Clave::Num16, &st.iLenguaje, nullptr},
        {"status_GrupoEnCurso", Clave::Num32, &st.lGrupoEnCurso, nullptr},
        {"status_Grupos_Cantidad", Clave::Num32, &st.lGruposCantidad, nullptr},
        {"status_Game_Actual", Clave::Num32, &st.lJuegoActual, nullptr},
        {"MostrarImagen", Clave::Num32, &st.MostrarImagen, nullptr},
        {"SiempreVisible", Clave::Num32, &st.SiempreVisible, nullptr},
        {"lVisualizarLista", Clave::Num32, &st.lVisualizarLista, nullptr},
        {"lBuscarAlComenzar", Clave::Num32, &st.lBuscarAlComenzar, nullptr},
        {"status_EEC", Clave::Num32, &st.lEmuladorEnCurso, nullptr},
        {"status_sRutaDatos", Clave::Texto, nullptr, &st.sRutaDatos},
        {"status_sRutaTempZIP", Clave::Texto, nullptr, &st.sRutaTempZIP},
        {"sArchivoDataJuegos", Clave::Texto, nullptr, &st.sArchivoDataJuegos},
        {"sArchivoDataGrupos", Clave::Texto, nullptr, &st.sArchivoDataGrupos},
        {"Emulador_1_lCantidad", Clave::Num32, &e.lCantidad, nullptr},
        {"emul_sRutaEXE", Clave::Texto, nullptr, &e.sRutaEXE},
        {"emul_sRutaROMS", Clave::Texto, nullptr, &e.sRutaROMS},
        {"emul_sRutaZIPS", Clave::Texto, nullptr, &e.sRutaZIPS},
        {"emul_sRutaPICS", Clave::Texto, nullptr, &e.sRutaPICS},
        {"emul_sArchivoConROMS", Clave::Texto, nullptr, &e.sArchivoConROMS},
        {"emul_lCantidad", Clave::Num32, &e.lCantidad, nullptr},
        {"emul_lEncontrados", Clave::Num32, &e.lEncontrados, nullptr},
        {"emul_lArchivos", Clave::Num32, &e.lArchivos, nullptr},
    };
}

} // namespace

bool SettingsStore::datos_escribe(const AppState &cst)
{
    // The table is shared with datos_lee; writing does not change the state.
    AppState &st = const_cast<AppState &>(cst);
    const std::vector<Clave> claves = tabla(st);
    for (const Clave &c : claves) {
        const QString valor = c.texto ? recortaBlancos(*c.texto) : conBlanco(*c.num);
        GrabaDato(kGeneral, QString::fromLatin1(c.nombre), valor);
    }
    return sync();
}

void SettingsStore::datos_lee(AppState &st)
{
    tEmulador &e = st.emuladores[1];
    const std::vector<Clave> claves = tabla(st);
    for (const Clave &c : claves) {
        QString valor;
        if (LeeDato(kGeneral, QString::fromLatin1(c.nombre), valor) != 1)
            continue;
        if (c.texto) {
            *c.texto = valor;
        } else if (c.tipo == Clave::Num16) {
            qint16 v = 0;
            if (NumberText::estricto16(valor, v)) // not a number: the start value stays
                *c.num = v;
        } else {
            qint32 v = 0;
            if (NumberText::estricto32(valor, v))
                *c.num = v;
        }
    }
    // Only profile 1 exists; a count above the table's size cannot be right.
    st.lEmuladorEnCurso = 1;
    e.lCantidad = qBound(0, e.lCantidad, qint32(GameCatalogue::kMaxJuegos));
}

void SettingsStore::GuardaVentana(const QString &nombre, const QRect &g)
{
    const QString w = QStringLiteral("Windows");
    GrabaDato(w, nombre + QStringLiteral("_x"), QString::number(g.y()));
    GrabaDato(w, nombre + QStringLiteral("_y"), QString::number(g.x()));
    GrabaDato(w, nombre + QStringLiteral("_w"), QString::number(g.width()));
    GrabaDato(w, nombre + QStringLiteral("_h"), QString::number(g.height()));
    sync();
}

void SettingsStore::GuardaPosicion(const QString &nombre, const QRect &g)
{
    const QString w = QStringLiteral("Windows");
    GrabaDato(w, nombre + QStringLiteral("_x"), QString::number(g.y()));
    GrabaDato(w, nombre + QStringLiteral("_y"), QString::number(g.x()));
    sync();
}

static bool leeEntero(SettingsStore &s, const QString &clave, qint32 &v)
{
    QString texto;
    if (s.LeeDato(QStringLiteral("Windows"), clave, texto) != 1)
        return false;
    return NumberText::estricto32(texto, v);
}

void SettingsStore::RestauraPosicion(const QString &nombre, QRect &g)
{
    qint32 v = 0;
    if (leeEntero(*this, nombre + QStringLiteral("_x"), v))
        g.moveTop(v);
    if (leeEntero(*this, nombre + QStringLiteral("_y"), v))
        g.moveLeft(v);
}

void SettingsStore::RestauraVentana(const QString &nombre, QRect &g)
{
    RestauraPosicion(nombre, g);
    qint32 v = 0;
    if (leeEntero(*this, nombre + QStringLiteral("_w"), v) && v > 0)
        g.setWidth(v);
    if (leeEntero(*this, nombre + QStringLiteral("_h"), v) && v > 0)
        g.setHeight(v);
}

QByteArray SettingsStore::texto() const
{
    return IniText::escribe(m_valores);
}

bool SettingsStore::sync()
{
    apartaRoto(); // a broken file is never written over
    QDir().mkpath(QFileInfo(m_archivo).absolutePath());
    m_error.clear();
    if (!TextFiles::escribeBytes(m_archivo, texto(), &m_error))
        return false; // still pending: the next sync tries again
    m_pendiente = false;
    return true;
}
