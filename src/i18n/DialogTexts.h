#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The dialogs' texts per interface language (0 English, 1 Spanish,
// 2 Asturian). Every look-up returns nullptr (or an empty value) for any
// other index, so that the caller leaves its texts as they are.
namespace DialogTexts {

// Properties dialog captions that follow the language.
struct Manage {
    const char16_t *title;
    const char16_t *fr_idioma;
    const char16_t *rb_i1;
    const char16_t *rb_i2;
    const char16_t *fr_grupos;
    const char16_t *st_nombre;
    const char16_t *cb_nuevo;
    const char16_t *cb_borrar;
    const char16_t *cb_renombrar;
    const char16_t *cbx_rag;
    const char16_t *cbx_rcv;
    const char16_t *st_zips;
    const char16_t *fr_pantalla;
    const char16_t *cbx_imagen;
    const char16_t *cbx_visible;
    const char16_t *cbx_buscar;
    const char16_t *cb_generar;
    const char16_t *sMensajeGrupo0;
    const char16_t *maxGroupsMessage; // the table is full
    // Captions of the path fields.
    const char16_t *st_exe;
    const char16_t *st_roms;
    const char16_t *st_pics;
    const char16_t *st_rutatemp;
};
const Manage *manage(qint32 lang);

// About box labels that follow the language.
struct Info {
    const char16_t *st_freeware;
    const char16_t *st_mensaje;
    const char16_t *st_irc1;
    const char16_t *st_fechas;
    const char16_t *st_copypaste;
    const char16_t *emulatorPrefix;
    const char16_t *st_add1;
    const char16_t *title;
    const char16_t *writtenBy;   // Label2
    const char16_t *builtWith;   // Label3
    const char16_t *officialUrl; // Label1
};
const Info *info(qint32 lang);

// Key help window: the caption of the "Keys" button and the help lines.
const char16_t *keysText(qint32 lang);
QStringList helpLines(qint32 lang); // empty for an unknown language

// Directory picker caption; unknown languages keep the Spanish one.
QString directoryTitle(qint32 lang);
// A directory or drive that cannot be read; %1 is its path.
QString unreadableDirectory(qint32 lang);
// The caption of the picker's path field, with its Alt key.
QString directoryField(qint32 lang);
// A typed path that is not an existing directory; %1 is the path as typed.
QString missingDirectory(qint32 lang);

// The texts of the dialogs' and message boxes' buttons; a language outside
// 0 to 2 gets the English ones.
enum class Button { Ok, Cancel, Yes, No, Exit };
QString button(qint32 lang, Button b);

// Caption of the group picker; English outside 0 to 2.
QString groupsTitle(qint32 lang);

} // namespace DialogTexts
