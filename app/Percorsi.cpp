#include "app/Percorsi.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/LetturaFile.h"
#include "common/ScritturaFile.h"

namespace vk {

char Separatore(Piattaforma p) { return p == Piattaforma::Windows ? '\\' : '/'; }

std::string CartellaAccantoAlProgramma(const std::string& cartellaEseguibile) {
    std::string s = (std::filesystem::path(cartellaEseguibile) / ".." / "share").lexically_normal().generic_string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::vector<std::string> CartelleCandidate(Piattaforma p, const std::string& cartellaEseguibile,
                                           const std::string& utente) {
    if (p == Piattaforma::Windows) {
        return {"C:\\Programmi(x86)\\",       "C:\\Program Files\\",      "C:\\ProgramFiles\\",
                "C:\\Program Files (x86)\\", "C:\\ProgramFiles (x86)\\", "C:\\ProgramFiles(x86)\\",
                "C:\\Programmi\\"};
    }
    auto cartella = [](std::filesystem::path c) {
        std::string s = c.lexically_normal().generic_string();
        if (s.empty() || s.back() != '/') s += '/';
        return s;
    };
    std::vector<std::string> v = {"/usr/share/velmorakov/", "/usr/local/share/velmorakov/"};
    if (!cartellaEseguibile.empty()) {
        const auto share = std::filesystem::path(cartellaEseguibile) / ".." / "share";
        v.push_back(cartella(share / "velmorakov"));
        v.push_back(CartellaAccantoAlProgramma(cartellaEseguibile));
    }
    if (!utente.empty()) v.push_back(cartella(utente));
    return v;
}

namespace {

std::string ConBarra(std::string s) {
    if (s.back() != '/') s += '/';
    return s;
}

}  // namespace

std::string CasaDellAccount() {
    const long suggerita = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> spazio(suggerita > 0 ? static_cast<size_t>(suggerita) : 16384);
    passwd voce{};
    passwd* trovata = nullptr;
    int e;
    while ((e = ::getpwuid_r(::geteuid(), &voce, spazio.data(), spazio.size(), &trovata)) == ERANGE &&
           spazio.size() < (1u << 20))
        spazio.resize(spazio.size() * 2);
    if (e != 0 || !trovata || !voce.pw_dir) return {};
    return voce.pw_dir;
}

std::string CasaDellUtente(const char* home, const std::function<std::string()>& account) {
    if (home && home[0] == '/') return ConBarra(home);
    const std::string casa = account ? account() : std::string();
    if (!casa.empty() && casa[0] == '/') return ConBarra(casa);
    return {};
}

std::string CartellaUtente(const char* xdgDataHome, const std::string& casa) {
    if (xdgDataHome && xdgDataHome[0] == '/') return ConBarra(xdgDataHome);
    if (!casa.empty()) return ConBarra(casa) + ".local/share/";
    return {};
}

bool CartellaPresenteSulDisco(const std::string& cartella) {
    std::error_code e;
    return std::filesystem::is_directory(cartella, e);
}

PercorsiFile CercaPercorsi(const std::vector<std::string>& candidate, Piattaforma p,
                           const CartellaPresente& presente, PercorsiFile iniziali) {
    const std::string s(1, Separatore(p));
    PercorsiFile r = std::move(iniziali);
    for (const std::string& base : candidate) {
        const std::string dati = base + "VelmoraKOV" + s + "Dati" + s;
        if (!presente(dati)) continue;
        const std::string temperamenti = base + "VelmoraKOV" + s + "Temperamenti" + s;
        r.CartellaDati = dati;
        r.FileApertura = temperamenti + "Equabile.txt";
        r.FileNuovo = temperamenti + "0-Nuovo.txt";
    }
    return r;
}

namespace {

namespace fs = std::filesystem;

bool Rifiuta(std::string* motivo, const fs::path& dove, const std::string& perche) {
    if (motivo) *motivo = "\"" + dove.string() + "\": " + perche;
    return false;
}

const char* PercheIlletto(EsitoFile e) {
    switch (e) {
        case EsitoFile::Mancante: return "non si trova";
        case EsitoFile::TroppoGrande: return "\xC3\xA8 troppo grande";
        default: return "non si pu\xC3\xB2 leggere";
    }
}

// Copies the tree `da` into the folder `a`, each file through the checked
// writer; links are followed. With `tieni`, what `a` already holds stays.
// `salta` names an entry of `da` left out.
bool CopiaAlbero(const fs::path& da, const fs::path& a, bool tieni, std::string* motivo,
                 const Scrittore::Scrivi& scrivi, std::string_view salta = {}, int livello = 0) {
    // Links may make a folder hold itself.
    if (livello > 32) return Rifiuta(motivo, da, "troppe cartelle una dentro l'altra");
    std::error_code e;
    fs::create_directory(a, e);
    if (e) return Rifiuta(motivo, a, e.message());
    // A copy cut short may have left a temporary here, even where nothing is written now.
    RimuoviTemporaneiAvanzati(a);
    fs::directory_iterator i(da, e);
    for (const fs::directory_iterator fine; !e && i != fine; i.increment(e)) {
        const fs::path nome = i->path().filename();
        if (!salta.empty() && nome == salta) continue;
        const fs::path sorgente = i->path(), destinazione = a / nome;
        std::error_code s;
        if (fs::is_directory(fs::status(sorgente, s))) {
            if (!CopiaAlbero(sorgente, destinazione, tieni, motivo, scrivi, {}, livello + 1)) return false;
            continue;
        }
        if (tieni && fs::exists(fs::symlink_status(destinazione, s))) continue;
        const LetturaFile letto = LeggiFile(sorgente);
        if (letto.esito != EsitoFile::Ok) return Rifiuta(motivo, sorgente, PercheIlletto(letto.esito));
        std::string perche;
        if (!scrivi(destinazione, letto.byte, &perche)) return Rifiuta(motivo, destinazione, perche);
    }
    if (e) return Rifiuta(motivo, da, e.message());
    return true;
}

}  // namespace

bool CopiaInstallazione(const std::string& da, const std::string& a, std::string* motivo,
                        const Scrittore::Scrivi& dato) {
    const Scrittore::Scrivi scrivi = dato ? dato : [](const fs::path& f, std::string_view b, std::string* errore) {
        return ScriviByte(f, b, errore);
    };
    std::error_code e;
    const fs::path origine(da), destinazione(a);
    fs::create_directories(destinazione, e);
    if (e) return Rifiuta(motivo, destinazione, e.message());
    // Everything but the data folder: the user's own files stay as they are.
    if (!CopiaAlbero(origine, destinazione, true, motivo, scrivi, "Dati")) return false;
    const fs::path dati = destinazione / "Dati";
    if (fs::is_directory(dati, e)) return true;
    const fs::path nuova = destinazione / "Dati.nuova";
    fs::remove_all(nuova, e);
    bool ok = CopiaAlbero(origine / "Dati", nuova, false, motivo, scrivi);
    if (ok) {
        fs::rename(nuova, dati, e);
        if (e) ok = Rifiuta(motivo, dati, e.message());
    }
    if (!ok) {
        std::error_code ignora;
        fs::remove_all(nuova, ignora);
        return false;
    }
    // The new name on the disk too.
    const int cartella = ::open(destinazione.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella >= 0) {
        ::fsync(cartella);
        ::close(cartella);
    }
    return true;
}

OperazioniDisco DiscoReale() { return {CartellaPresenteSulDisco, CopiaInstallazione}; }

namespace {

bool CartellaScrivibile(const std::string& c) {
    return !c.empty() && CartellaPresenteSulDisco(c) && ::access(c.c_str(), W_OK) == 0;
}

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

bool Annota(const Scrittore& scrittore, const fs::path& radice, const std::string& precedente) {
    std::string elenco = LeggiByte(radice / NomeCartellePrecedenti).value_or("");
    if (!elenco.empty() && elenco.back() != '\n') elenco += '\n';
    return scrittore.scrive(radice / NomeCartellePrecedenti, elenco + precedente + "\n");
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

namespace {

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
        Annota(r.Scrittura, utente, precedente);
    return r;
}

}  // namespace

PercorsiFile CercaPercorsiScrivibili(const std::vector<std::string>& candidate, const CartelleUtente& u,
                                     Piattaforma p, const OperazioniDisco& disco, PercorsiFile iniziali) {
    const std::string s(1, Separatore(p));
    const std::string radice = "VelmoraKOV" + s;
    // Every folder but the user's is shipped data or an earlier version's,
    // which is only the source of the user's copy: the program writes
    // nowhere else, so a configure, a reinstall or a removed build tree
    // cannot take the user's choices with it. The user's folder is the last
    // candidate; an earlier version's that is the user's own (an install
    // under ~/.local) is the user's too. A shipped folder stays in the list
    // however the user's is spelled.
    std::vector<std::string> distribuite;
    const bool ultimaDellUtente =
        !candidate.empty() && !u.dati.empty() && PercorsoRisolto(candidate.back()) == PercorsoRisolto(u.dati);
    const size_t fine = candidate.size() - (ultimaDellUtente ? 1 : 0);
    for (size_t i = 0; i < fine; ++i)
        if (candidate[i] != u.precedente || PercorsoRisolto(candidate[i]) != PercorsoRisolto(u.dati))
            distribuite.push_back(candidate[i] + radice);
    Scrittore scrittore(std::move(distribuite));
    // A user's folder inside shipped data, by any spelling or link, is not
    // the user's: the data is read where it was shipped, and the copy into
    // it is refused.
    const std::string destinazione = u.dati + radice;
    const bool dentro = ultimaDellUtente && scrittore.rifiuta(destinazione);
    std::vector<std::string> cercate = candidate;
    if (dentro) cercate.pop_back();
    PercorsiFile r = CercaPercorsi(cercate, p, disco.presente, std::move(iniziali));
    r.Scrittura = std::move(scrittore);
    if (r.CartellaDati.empty()) return r;
    // The data folder is base + "VelmoraKOV/Dati/"; the installation is base + "VelmoraKOV/".
    const std::string base = r.CartellaDati.substr(0, r.CartellaDati.size() - (radice + "Dati" + s).size());
    if (base == u.dati && !dentro) return CercaPrecedente(r, u, radice);  // the user's own, from an earlier start
    // No folder of the user's: the one found is read where it is, and saving
    // is proposed where the user can write.
    auto solaLettura = [&](std::string cartella, std::string motivo) {
        r.SolaLettura = DatiInSolaLettura{std::move(cartella), std::move(motivo)};
        r.FileNuovo = CartellaScrivibile(u.casa) ? u.casa + "0-Nuovo.txt" : std::string();
        return r;
    };
    if (u.dati.empty())
        return solaLettura({}, "n\xC3\xA9 XDG_DATA_HOME n\xC3\xA9 HOME indicano una cartella con un percorso "
                               "assoluto, e l'account dell'utente non ne ha una.");
    std::string motivo;
    if (!r.Scrittura.copia(base + radice, destinazione, &motivo, disco.copia)) return solaLettura(destinazione, motivo);
    PercorsiFile copiati = CercaPercorsi({u.dati}, p, disco.presente, r);
    if (copiati.CartellaDati != destinazione + "Dati" + s)
        return solaLettura(destinazione, "dopo la copia la cartella \"Dati\" non c'\xC3\xA8.");
    // What was carried over is not told of later, when the user's copy has changed.
    if (!u.precedente.empty() && base == u.precedente) Annota(copiati.Scrittura, destinazione, base + radice);
    return CercaPrecedente(copiati, u, radice);
}

PercorsiFile CercaPercorsiDaAmbiente(const std::string& cartellaEseguibile, const char* xdgDataHome,
                                     const char* home, const std::function<std::string()>& account) {
    if (PiattaformaCorrente == Piattaforma::Windows)
        return CercaPercorsi(CartelleCandidate(PiattaformaCorrente), PiattaformaCorrente, CartellaPresenteSulDisco);
    CartelleUtente u;
    u.casa = CasaDellUtente(home, account);
    u.dati = CartellaUtente(xdgDataHome, u.casa);
    if (!cartellaEseguibile.empty()) u.precedente = CartellaAccantoAlProgramma(cartellaEseguibile);
    return CercaPercorsiScrivibili(CartelleCandidate(PiattaformaCorrente, cartellaEseguibile, u.dati), u,
                                   PiattaformaCorrente, DiscoReale());
}

PercorsiFile CercaPercorsiDelSistema(const std::string& cartellaEseguibile) {
    return CercaPercorsiDaAmbiente(cartellaEseguibile, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string PercheSolaLettura(const DatiInSolaLettura& d) {
    if (d.cartella.empty()) return "non c'\xC3\xA8 una cartella per i dati dell'utente:\n" + d.motivo;
    return "la cartella dei dati non \xC3\xA8 stata copiata in \"" + d.cartella + "\":\n" + d.motivo;
}

namespace {

// The shipped folder in use, as the user knows it.
std::string DatiInUso(const PercorsiFile& p) {
    return p.Scrittura.rifiuta(p.CartellaDati).value_or(p.CartellaDati);
}

}  // namespace

std::string DescriviSolaLettura(const PercorsiFile& p) {
    if (!p.SolaLettura) return {};
    std::string perche = PercheSolaLettura(*p.SolaLettura);
    perche[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(perche[0])));
    return perche + "\nSi usano i dati distribuiti con il programma, in \"" + DatiInUso(p) +
           "\", in sola lettura: all'uscita le impostazioni non saranno salvate, e i temperamenti si salvano in "
           "un'altra cartella." +
           (p.SolaLettura->cartella.empty() ? "" : " La prossima partenza prover\xC3\xA0 di nuovo a copiarla.");
}

std::string DescriviSolaLetturaAllUscita(const PercorsiFile& p) {
    if (!p.SolaLettura) return {};
    return "Le impostazioni non sono state salvate: i dati in uso sono quelli distribuiti con il programma, in \"" +
           DatiInUso(p) + "\", che il programma non scrive, perch\xC3\xA9 " + PercheSolaLettura(*p.SolaLettura) +
           "\nNessun file \xC3\xA8 stato scritto.";
}

namespace {

// The user's "VelmoraKOV/" in use: the data folder's parent.
fs::path RadiceDati(const PercorsiFile& p) { return fs::path(p.CartellaDati).parent_path().parent_path(); }

}  // namespace

bool RicordaCartellaPrecedente(const PercorsiFile& p) {
    if (p.CartellaPrecedente.empty()) return false;
    return Annota(p.Scrittura, RadiceDati(p), p.CartellaPrecedente);
}

std::string DescriviCartellaPrecedente(const PercorsiFile& p) {
    if (p.CartellaPrecedente.empty()) return {};
    const std::string tua = RadiceDati(p).string();
    return "In \"" + p.CartellaPrecedente +
           "\" ci sono i dati di una versione precedente del programma, con file che non sono come nella tua "
           "cartella dei dati, \"" +
           tua +
           "/\", che \xC3\xA8 quella in uso.\nDa quella cartella non \xC3\xA8 stato preso nulla, e resta com'\xC3\xA8: "
           "per portarla al posto della tua, chiudi il programma, rinomina la tua in \"" +
           tua + ".prima/\" per tenerla da parte, e copia quella al suo posto, come \"" + tua +
           "/\". Questo avviso non sar\xC3\xA0 ripetuto.";
}

}  // namespace vk
