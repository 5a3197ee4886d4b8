#include "app/Percorsi.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/CartellaPrecedente.h"
#include "app/CopiaInstallazione.h"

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

OperazioniDisco DiscoReale() { return {CartellaPresenteSulDisco, CopiaInstallazione}; }

namespace {

bool CartellaScrivibile(const std::string& c) {
    return !c.empty() && CartellaPresenteSulDisco(c) && ::access(c.c_str(), W_OK) == 0;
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
    const bool ultimaDellUtente = !candidate.empty() && !u.dati.empty() && StessaCartella(candidate.back(), u.dati);
    const size_t fine = candidate.size() - (ultimaDellUtente ? 1 : 0);
    for (size_t i = 0; i < fine; ++i)
        if (candidate[i] != u.precedente || !StessaCartella(candidate[i], u.dati))
            distribuite.push_back(candidate[i] + radice);
    Scrittore scrittore(std::move(distribuite));
    // A user's folder inside shipped data, by any spelling, link or mount,
    // is not the user's: the data is read where it was shipped, and the copy
    // into it is refused.
    const std::string destinazione = u.dati + radice;
    const bool dentro = ultimaDellUtente && scrittore.rifiuta(destinazione);
    std::vector<std::string> cercate = candidate;
    if (dentro) cercate.pop_back();
    PercorsiFile r = CercaPercorsi(cercate, p, disco.presente, std::move(iniziali));
    r.Scrittura = std::move(scrittore);
    if (r.CartellaDati.empty()) return r;
    // The data folder is base + "VelmoraKOV/Dati/"; the installation is base + "VelmoraKOV/".
    const std::string base = r.CartellaDati.substr(0, r.CartellaDati.size() - (radice + "Dati" + s).size());
    // The user's own, from an earlier start.
    if (!u.dati.empty() && !dentro && StessaCartella(base, u.dati))
        return CercaPrecedente(CercaPercorsi({u.dati}, p, disco.presente, std::move(r)), u, radice);
    // No folder of the user's: the one found is read where it is, and saving
    // is proposed where the user can write. The next start copies again
    // unless the user's folder is where the writer never writes.
    auto solaLettura = [&](std::string cartella, std::string motivo) {
        const bool riprova = !cartella.empty() && !r.Scrittura.rifiuta(cartella);
        r.SolaLettura = DatiInSolaLettura{std::move(cartella), std::move(motivo), riprova};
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
    if (!u.precedente.empty() && base == u.precedente)
        AnnotaCartellaPrecedente(copiati.Scrittura, destinazione, base + radice);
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

}  // namespace vk
