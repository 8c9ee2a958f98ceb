/*
 * Prints the short names of the games that match search words, one per line, for the command-line
 * search. run reads the settings and the catalogue. Only when DetailsRun reports the lists current
 * does it add the machine details, the favourites and, if the words need them, the play totals.
 * find then filters the game list rows. Catalogue messages go to standard error through a
 * messenger that always answers with the default button.
 */
#include "FindCommand.h"

#include "AppState.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "DetailsRun.h"
#include "GameSearch.h"
#include "MameIni.h"
#include "Messenger.h"
#include "PlayHistory.h"
#include "ProgressSink.h"
#include "SearchTexts.h"
#include "SettingsStore.h"

#include <QDir>

namespace {

void print(FILE *f, const QString &line)
{
    const QByteArray b = line.toLocal8Bit();
    std::fwrite(b.constData(), 1, size_t(b.size()), f);
    std::fputc('\n', f);
}

// What the catalogue's load would show in a box goes to standard error.
class ErrorMessenger : public Messenger
{
public:
    explicit ErrorMessenger(FILE *err) : m_err(err) {}
    Answer display(const QString &text, const QString &, Buttons, bool, Answer defaultButton) override
    {
        print(m_err, QStringLiteral("tarvel: ") + text);
        // Returning the default button lets any question the load asks go on with its default
        // choice, without waiting for input.
        return defaultButton;
    }

private:
    FILE *m_err;
};

// The group of the settings when it is one of the catalogue's, else every group.
qint32 groupOf(const AppState &st)
{
    // Group 0 is never matched here, because 0 already stands for every group.
    for (const tGrupo &g : st.groups)
        if (g.idGrupo != 0 && g.idGrupo == st.lGrupoEnCurso)
            return g.idGrupo;
    return 0;
}

} // namespace

int FindCommand::find(const AppState &st, const QStringList &words, bool all, QStringList &names, QString &problem)
{
    // A list mode outside 0..4 falls back to 0. With all set, group 0 and mode 4 are used in place
    // of the settings'.
    const qint32 mode = st.lVisualizarLista >= 0 && st.lVisualizarLista <= 4 ? st.lVisualizarLista : 0;
    GameSearch search;
    search.setRows(GameListLines::rows(st, all ? 0 : groupOf(st), all ? 4 : mode));
    SearchQuery query = GameSearch::query(st, GameSearch::words(words.join(u' ')));
    // A word that cannot be read stops the search before filtering and gives BadWord, with a
    // message in the user's language.
    if (query.problem() != SearchTexts::Problem::None) {
        problem = SearchTexts::problem(st.iLenguaje, query.problem(), query.problemWord());
        return BadWord;
    }
    std::vector<qint32> found;
    search.filter(st, query, nullptr, &found);
    for (const qint32 i : found)
        names.append(st.games[i].sIdent);
    return found.empty() ? NothingFound : Found;
}

int FindCommand::run(const QStringList &words, bool all, FILE *out, FILE *err)
{
    AppState st;
    st.setDefaults();
    st.sRutaInicial = QDir::currentPath();
    SettingsStore settings;
    settings.datos_lee(st);
    ErrorMessenger msg(err);
    NullProgress nothing;
    CatalogueFiles(st, msg, nothing, &CatalogueMessages::text).CargaCatalogo();
    st.mameIsCurrent = DetailsRun::currentLists(st);
    if (st.mameIsCurrent) {
        DetailsRun(st, nullptr, nothing).update(MameIni::load().paths(QStringLiteral("categorypath")));
        st.favourites.read(QDir(st.sRutaInicial).filePath(QString::fromLatin1(Favourites::kFileName)));
        // The play history only for words that ask for it, and only read.
        if (SearchQuery::read(GameSearch::words(words.join(u' ')), true).needsPlays())
            st.playTotals = PlayHistory::readTotals(PlayHistory::defaultPath());
    }
    QStringList names;
    QString problem;
    const int exit = find(st, words, all, names, problem);
    // Names are printed even after BadWord, but find has appended none by then.
    if (exit == BadWord)
        print(err, QStringLiteral("tarvel: ") + problem);
    for (const QString &n : std::as_const(names))
        print(out, n);
    std::fflush(out);
    return exit;
}
