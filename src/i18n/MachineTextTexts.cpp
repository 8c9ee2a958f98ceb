/*
 * Supplies the texts of the machine-texts window, the snapshot window's artwork kinds, the
 * properties dialog's file section and the F7/F8 help lines. They are kept as three-language
 * UTF-16 tables. Each function reaches its row through of(), which reads a language outside 0 to 2
 * as English. The %1, %2 and %3 markers are filled with QString::arg. kindName and column also
 * fall back to the first row for an enum value past their table.
 */
#include "MachineTextTexts.h"

#include <array>

namespace {

using Three = std::array<const char16_t *, 3>;

QString of(const Three &t, qint32 lang)
{
    // The language check and the fallback to index 0 happen here, so no caller needs to validate
    // lang.
    return QString::fromUtf16(t[lang >= 0 && lang <= 2 ? size_t(lang) : 0]);
}

// The rows must follow ArtworkKind's enumerator order, because kindName casts the kind to an
// index; the array's size comes from kArtworkKinds, and more rows than that do not compile.
constexpr std::array<Three, kArtworkKinds> kKinds = {{
    {u"Snapshot", u"Captura", u"Asemeyu"},
    {u"Title screen", u"Pantalla de título", u"Pantalla de títulu"},
    {u"Flyer", u"Folleto", u"Folletu"},
    {u"Cabinet", u"Mueble", u"Mueble"},
    {u"Control panel", u"Panel de control", u"Panel de control"},
    {u"Marquee", u"Marquesina", u"Marquesina"},
    {u"Circuit board", u"Placa", u"Placa"},
    {u"Ending", u"Final", u"Final"},
    {u"Artwork preview", u"Vista del decorado", u"Vista del decoráu"},
    {u"How to play", u"Cómo se juega", u"Cómo se xuega"},
    {u"Selection screen", u"Pantalla de selección", u"Pantalla de seleición"},
    {u"Versus screen", u"Pantalla de enfrentamiento", u"Pantalla d'enfrentamientu"},
    {u"Bosses", u"Jefes", u"Xefes"},
    {u"High scores", u"Puntuaciones", u"Puntuaciones"},
    {u"Game over", u"Fin de la partida", u"Fin de la partida"},
    {u"Logo", u"Logotipo", u"Logotipu"},
    {u"Cover", u"Carátula", u"Carátula"},
}};

// %1 is the kind's name, %2 the position and %3 the count. With the Flyer row, position 3 and
// count 5, English gives "Flyer (3 of 5, Left/Right)".
constexpr Three kCaption = {u"%1 (%2 of %3, Left/Right)", u"%1 (%2 de %3, Izquierda/Derecha)",
                            u"%1 (%2 de %3, Izquierda/Derecha)"};
constexpr std::array<Three, 3> kTabs = {{
    {u"History", u"Historia", u"Historia"},
    {u"Machine info", u"Datos de la máquina", u"Datos de la máquina"},
    {u"Commands", u"Comandos", u"Comandos"},
}};
constexpr Three kTitle = {u"Machine texts", u"Textos de la máquina", u"Testos de la máquina"};
constexpr Three kFromParent = {u"Texts of the parent machine, %1.", u"Textos de la máquina madre, %1.",
                               u"Testos de la máquina madre, %1."};
// The % after %2 is a literal percent sign. For example, building(0, "history.xml", 40) gives
// "Reading history.xml (40%)...".
constexpr Three kBuilding = {u"Reading %1 (%2%)...", u"Leyendo %1 (%2%)...", u"Lleendo %1 (%2%)..."};
constexpr Three kDamaged = {u"%1 is damaged at line %2; the entries before it are shown.",
                            u"%1 está dañado en la línea %2; se muestran las entradas anteriores.",
                            u"%1 ta estropiáu na llinia %2; amuésense les entraes d'enantes."};
constexpr Three kCut = {u"This text is longer than %1 characters; only its start is shown.",
                        u"Este texto pasa de %1 caracteres; solo se muestra el principio.",
                        u"Esti testu pasa de %1 caráuteres; namás s'amuesa'l principiu."};
constexpr Three kNameless = {u"%1: entries naming no machine, passed over: %2.",
                             u"%1: entradas sin nombre de máquina, pasadas por alto: %2.",
                             u"%1: entraes ensin nome de máquina, pasaes per alto: %2."};
constexpr Three kIndexFailed = {u"The texts could not be read: %1", u"No se pudieron leer los textos: %1",
                                u"Nun se pudieron lleer los testos: %1"};
constexpr Three kZipUnreadable = {u"%1 cannot be read: %2", u"No se puede leer %1: %2",
                                  u"Nun se pue lleer %1: %2"};
constexpr Three kPictureUnreadable = {u"The picture %1 cannot be shown.", u"No se puede mostrar la imagen %1.",
                                      u"Nun se pue amosar la imaxe %1."};

constexpr Three kPropertiesFrame = {u"Texts and artwork", u"Textos e imágenes", u"Testos ya imáxenes"};
constexpr std::array<Three, 3> kColumns = {{
    {u"Kind", u"Tipo", u"Triba"},
    {u"Found", u"Encontrado", u"Atopáu"},
    {u"Your folder (searched first)", u"Tu carpeta (se busca primero)", u"La to carpeta (búscase primero)"},
}};
constexpr Three kNotFound = {u"(not found)", u"(no encontrado)", u"(nun s'atopó)"};
// The & marks the label's keyboard mnemonic letter in Qt; the letter differs per language.
constexpr Three kFolderField = {u"F&older for %1:", u"C&arpeta para %1:", u"C&arpeta pa %1:"};
constexpr std::array<Three, 2> kHelp = {{
    {u"F7       Snapshot window: Left/Right change the artwork kind, Escape goes back",
     u"F7       Ventana de la imagen: Izquierda/Derecha cambian el tipo de imagen, Escape vuelve",
     u"F7       Ventana de la imaxe: Izquierda/Derecha camuden la triba d'imaxe, Escape vuelve"},
    {u"F8       Texts window: history, machine info, commands (Ctrl+Tab changes tabs, Escape goes back)",
     u"F8       Ventana de textos: historia, datos de la máquina, comandos (Ctrl+Tab cambia de pestaña, Escape vuelve)",
     u"F8       Ventana de testos: historia, datos de la máquina, comandos (Ctrl+Tab camuda de llingüeta, Escape vuelve)"},
}};

} // namespace

namespace MachineTextTexts {

QString kindName(qint32 lang, ArtworkKind kind)
{
    return of(kKinds[size_t(kind) < kKinds.size() ? size_t(kind) : 0], lang);
}

QString caption(qint32 lang, ArtworkKind kind, int position, int count)
{
    // Each chained arg fills the lowest-numbered marker still left, so the calls must come in %1,
    // %2, %3 order.
    return of(kCaption, lang).arg(kindName(lang, kind)).arg(position).arg(count);
}

QString tabName(qint32 lang, Tab tab)
{
    // The rows follow Tab's enumerator order History, MachineInfo, Commands.
    return of(kTabs[size_t(tab)], lang);
}

QString windowTitle(qint32 lang)
{
    return of(kTitle, lang);
}

QString fromParent(qint32 lang, const QString &parent)
{
    return of(kFromParent, lang).arg(parent);
}

QString building(qint32 lang, const QString &file, int percent)
{
    return of(kBuilding, lang).arg(file).arg(percent);
}

// The line number is a qint64 and is written in full by arg.
QString damaged(qint32 lang, const QString &file, qint64 line)
{
    return of(kDamaged, lang).arg(file).arg(line);
}

QString cut(qint32 lang, qsizetype characters)
{
    return of(kCut, lang).arg(characters);
}

QString nameless(qint32 lang, const QString &file, qint64 count)
{
    return of(kNameless, lang).arg(file).arg(count);
}

QString indexFailed(qint32 lang, const QString &reason)
{
    return of(kIndexFailed, lang).arg(reason);
}

QString zipUnreadable(qint32 lang, const QString &file, const QString &reason)
{
    // The two-argument arg fills %1 and %2 in one pass, so a % sequence inside the file name is
    // not replaced by the reason.
    return of(kZipUnreadable, lang).arg(file, reason);
}

QString pictureUnreadable(qint32 lang, const QString &file)
{
    return of(kPictureUnreadable, lang).arg(file);
}

QString propertiesFrame(qint32 lang)
{
    return of(kPropertiesFrame, lang);
}

QString column(qint32 lang, Column c)
{
    // A Column past the three rows reads as Kind.
    return of(kColumns[size_t(c) < kColumns.size() ? size_t(c) : 0], lang);
}

QString notFound(qint32 lang)
{
    return of(kNotFound, lang);
}

QString folderField(qint32 lang, const QString &kind)
{
    return of(kFolderField, lang).arg(kind);
}

QString textKind(qint32 lang, Tab tab, const QString &file)
{
    // This uses the two-argument arg, so a file name containing %2 stays as it is; Spanish gives
    // "Historia (history.xml)".
    return QStringLiteral("%1 (%2)").arg(tabName(lang, tab), file);
}

// Returns the F7 line and then the F8 line, in kHelp order.
QStringList helpLines(qint32 lang)
{
    QStringList out;
    for (const Three &t : kHelp)
        out << of(t, lang);
    return out;
}

} // namespace MachineTextTexts
