#include "app/CartellaPrecedente.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "common/LetturaFile.h"

namespace vk {

namespace fs = std::filesystem;

namespace {

// The earlier versions' folders the user's `radice` was copied from or told of.
bool GiaNota(const fs::path& radice, const std::string& precedente) {
    const auto elenco = LeggiByte(radice / NomeCartellePrecedenti);
    if (!elenco) return false;
    const fs::path cercata = PercorsoRisolto(precedente);
    for (size_t i = 0; i < elenco->size();) {
        const size_t fine = std::min(elenco->find('\n', i), elenco->size());
        if (PercorsoRisolto(elenco->substr(i, fine - i)) == cercata) return true;
        i = fine + 1;
    }
    return false;
}

// Whether `precedente` holds a file that `utente` lacks or holds otherwise.
bool HaAltriFile(const fs::path& precedente, const fs::path& utente) {
    std::error_code e;
    for (fs::recursive_directory_iterator i(precedente, e), fine; !e && i != fine; i.increment(e)) {
        std::error_code t;
        if (!i->is_regular_file(t)) continue;
        const auto suo = LeggiByte(i->path());
        if (suo && LeggiByte(utente / i->path().lexically_relative(precedente)) != suo) return true;
    }
    return false;
}

}  // namespace

bool AnnotaCartellaPrecedente(const Scrittore& scrittore, const fs::path& radice, const std::string& precedente,
                              std::string* perche) {
    const fs::path file = radice / NomeCartellePrecedenti;
    const LetturaFile letto = LeggiFile(file);
    std::error_code e;
    if (letto.esito != EsitoFile::Ok && letto.esito != EsitoFile::Mancante && fs::is_regular_file(file, e)) {
        if (perche) *perche = "il file non si pu\xC3\xB2 leggere.";
        return false;
    }
    std::string elenco = letto.esito == EsitoFile::Ok ? letto.byte : std::string();
    if (!elenco.empty() && elenco.back() != '\n') elenco += '\n';
    std::string errore;
    switch (scrittore.scrivi(file, elenco + precedente + "\n", &errore)) {
        case Scrittore::Esito::Rifiutato: errore = "il file \xC3\xA8 nei " + errore + "."; break;
        case Scrittore::Esito::NonScritto: break;
        case Scrittore::Esito::Scritto:
            // What the next start reads decides whether it says it again.
            if (GiaNota(radice, precedente)) return true;
            errore = "scritto, il file non si rilegge.";
    }
    if (perche) *perche = errore;
    return false;
}

// The user's folder in use: an earlier version's beside the program that
// holds other files, not told of before, is named. One that holds none was
// taken over by the user: it is recorded as known, so that its files are
// read at one start only and a later change of the user's is no news.
PercorsiFile CercaPrecedente(PercorsiFile r, const CartelleUtente& u, const std::string& radice) {
    if (u.precedente.empty() || u.precedente == u.dati) return r;
    const std::string precedente = u.precedente + radice;
    const fs::path utente = u.dati + radice;
    if (!CartellaPresenteSulDisco(precedente) || GiaNota(utente, precedente)) return r;
    if (HaAltriFile(precedente, utente))
        r.CartellaPrecedente = precedente;
    else
        AnnotaCartellaPrecedente(r.Scrittura, utente, precedente);
    return r;
}

namespace {

// The user's "VelmoraKOV/" in use: the data folder's parent.
fs::path RadiceDati(const PercorsiFile& p) { return fs::path(p.CartellaDati).parent_path().parent_path(); }

}  // namespace

bool RicordaCartellaPrecedente(const PercorsiFile& p, std::string* perche) {
    if (p.CartellaPrecedente.empty()) return false;
    return AnnotaCartellaPrecedente(p.Scrittura, RadiceDati(p), p.CartellaPrecedente, perche);
}

std::string DescriviCartellaPrecedente(const PercorsiFile& p, const std::optional<std::string>& nonRicordata) {
    if (p.CartellaPrecedente.empty()) return {};
    const std::string tua = RadiceDati(p).string();
    return "In \"" + p.CartellaPrecedente +
           "\" ci sono i dati di una versione precedente del programma, con file che non sono come nella tua "
           "cartella dei dati, \"" +
           tua +
           "/\", che \xC3\xA8 quella in uso.\nDa quella cartella non \xC3\xA8 stato preso nulla, e resta com'\xC3\xA8: "
           "per portarla al posto della tua, chiudi il programma, rinomina la tua in \"" +
           tua + ".prima/\" per tenerla da parte, e copia quella al suo posto, come \"" + tua + "/\". " +
           (nonRicordata ? "Non si \xC3\xA8 potuto annotare in \"" + (RadiceDati(p) / NomeCartellePrecedenti).string() +
                               "\" che questo avviso \xC3\xA8 stato dato, e potr\xC3\xA0 essere ripetuto: " +
                               *nonRicordata + (nonRicordata->ends_with('.') ? "" : ".")
                         : std::string("Questo avviso non sar\xC3\xA0 ripetuto."));
}

}  // namespace vk
