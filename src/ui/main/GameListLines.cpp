#include "GameListLines.h"

#include "AppState.h"
#include "Blanks.h"
#include "ClonesIndex.h"
#include "NumberText.h"

#include <algorithm>
#include <utility>
#include <vector>

QString GameListLines::marcaClon()
{
    return QStringLiteral("  \\___");
}

QString GameListLines::textoIndice(qint32 i)
{
    if (i < 0)
        return QString::number(i);
    return QString::number(i).rightJustified(3, QLatin1Char('0'));
}

QString GameListLines::lineaPadre(const QString &sNombre, const QString &sufijo, qint32 i)
{
    return sNombre + sufijo + QString(kBlancosLinea, QLatin1Char(' ')) + textoIndice(i);
}

QString GameListLines::lineaClon(const QString &sNombre, qint32 i)
{
    return marcaClon() + sNombre + QString(kBlancosLinea, QLatin1Char(' ')) + textoIndice(i);
}

qint32 GameListLines::indiceDeLinea(const QString &linea)
{
    return NumberText::lee32(recortaBlancos(linea.right(6)));
}

bool GameListLines::seLista(qint16 iExiste, qint32 modo, QString *sufijo)
{
    static const QString kNada;
    static const QString kAlt = QStringLiteral(" (ALT.DIR)");
    static const QString kNo = QStringLiteral(" (NO EXISTE)");
    const QString *s = nullptr;
    switch (modo) {
    case 0:
        s = iExiste == 1 ? &kNada : iExiste == 2 ? &kAlt : nullptr;
        break;
    case 1:
        s = iExiste == 1 ? &kNada : nullptr;
        break;
    case 2:
        s = iExiste == 2 ? &kAlt : nullptr;
        break;
    case 3:
        s = iExiste == 0 ? &kNo : nullptr;
        break;
    case 4:
        s = iExiste == 0 ? &kNo : iExiste == 1 ? &kNada : iExiste == 2 ? &kAlt : nullptr;
        break;
    default:
        break;
    }
    if (s && sufijo)
        *sufijo = *s;
    return s != nullptr;
}

QStringList GameListLines::lineas(const AppState &st, qint32 grupo, qint32 modo)
{
    const int hasta = qBound(0, st.cantidad(), int(GameCatalogue::kMaxJuegos));

    // The sorting entries of the parents, compared without regard to case;
    // the index text after the blanks orders equal names (12 before 5).
    std::vector<std::pair<QString, int>> orden;
    const QString blancos(kBlancosOrden, QLatin1Char(' '));
    for (int i = 1; i <= hasta; ++i) {
        const tJuego &j = st.juegos[i];
        if (j.iExiste >= 0 && (grupo == 0 || j.idGrupo == grupo) && j.sClonDe.isEmpty())
            orden.emplace_back((j.sNombre + blancos + NumberText::conBlanco(i)).toCaseFolded(), i);
    }
    std::sort(orden.begin(), orden.end());

    const ClonesIndex clones(st);
    QStringList out;
    QString sufijo;
    for (const auto &e : orden) {
        const tJuego &padre = st.juegos[e.second];
        if (!seLista(padre.iExiste, modo, &sufijo))
            continue;
        out.append(lineaPadre(padre.sNombre, sufijo, e.second));
        // A nameless record has no clones: every parent carries the empty
        // parent name.
        if (padre.sIdent.isEmpty())
            continue;
        for (int c : clones.clonesDe(padre.sIdent))
            out.append(lineaClon(st.juegos[c].sNombre, c));
    }
    return out;
}

QString GameListLines::textoCantidad(qint64 n)
{
    return NumberText::conBlanco(n);
}

