#include "app/Scrittore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace vk {

namespace fs = std::filesystem;

fs::path PercorsoRisolto(const fs::path& p) {
    std::error_code e;
    fs::path r = fs::weakly_canonical(fs::absolute(p, e), e);
    if (e) r = p.lexically_normal();
    if (!r.has_filename() && r.has_relative_path()) r = r.parent_path();
    return r;
}

std::string DatiDistribuiti(const std::string& cartella) {
    return "dati distribuiti con il programma" + (cartella.empty() ? "" : ", \"" + cartella + "\"") +
           ", che il programma non scrive";
}

namespace {

bool Dentro(const fs::path& file, const fs::path& cartella) {
    return std::mismatch(cartella.begin(), cartella.end(), file.begin(), file.end()).first == cartella.end();
}

// The folder's device and inode, its links followed; nullopt for anything
// but a folder that is there.
std::optional<Scrittore::Identita> IdentitaCartella(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return Scrittore::Identita{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

// Every folder of the tree at `radice`, itself included, links to folders
// followed (a shipped folder reached through a link is still shipped), each
// once.
void CartelleDellAlbero(const fs::path& radice, std::size_t indice,
                       std::vector<std::pair<Scrittore::Identita, std::size_t>>& viste, int livello = 0) {
    const auto id = IdentitaCartella(radice);
    if (!id || livello > 32) return;
    for (const auto& [vista, i] : viste)
        if (vista == *id) return;
    viste.emplace_back(*id, indice);
    std::error_code e;
    for (fs::directory_iterator i(radice, e), fine; !e && i != fine; i.increment(e)) {
        std::error_code t;
        if (i->is_directory(t)) CartelleDellAlbero(i->path(), indice, viste, livello + 1);
    }
}

}  // namespace

bool StessaCartella(const fs::path& a, const fs::path& b) {
    const auto ia = IdentitaCartella(a), ib = IdentitaCartella(b);
    if (ia && ib) return *ia == *ib;
    return PercorsoRisolto(a) == PercorsoRisolto(b);
}

Scrittore::Scrittore(std::vector<std::string> distribuite, ScrittoreFile disco)
    : distribuite_(std::move(distribuite)), disco_(std::move(disco)) {
    for (std::size_t i = 0; i < distribuite_.size(); ++i) CartelleDellAlbero(distribuite_[i], i, identita_);
}

// The one place that asks whether a path is shipped data. Both sides are
// resolved, so ".", "..", a trailing separator or a link change nothing; a
// mount shows a folder under a path no resolution reaches, so each folder
// on the way to the file is also known by what it is.
std::optional<std::string> Scrittore::rifiuta(const fs::path& file) const {
    if (distribuite_.empty()) return std::nullopt;
    const fs::path f = PercorsoRisolto(FileCollegato(file));
    for (const std::string& d : distribuite_)
        if (Dentro(f, PercorsoRisolto(d))) return d;
    if (identita_.empty()) return std::nullopt;
    for (fs::path p = f;; p = p.parent_path()) {
        if (const auto id = IdentitaCartella(p))
            for (const auto& [distribuita, i] : identita_)
                if (distribuita == *id) return distribuite_[i];
        if (!p.has_relative_path()) break;
    }
    return std::nullopt;
}

Scrittore::Esito Scrittore::scrivi(const fs::path& file, std::string_view byte, std::string* errore,
                                   const std::function<bool()>& prima) const {
    const auto d = rifiuta(file);
    if (d && errore) *errore = DatiDistribuiti(*d);
    const bool scritto =
        !d && (!prima || prima()) && (disco_ ? disco_(file, byte) : ScriviByte(file, byte, errore));
    return d ? Esito::Rifiutato : scritto ? Esito::Scritto : Esito::NonScritto;
}

std::optional<Scrittore::Impedimento> Scrittore::impedimento(const fs::path& file) const {
    const fs::path bersaglio = FileCollegato(file);
    if (const auto d = rifiuta(bersaglio)) return Impedimento{d, DatiDistribuiti(*d)};
    // The file is replaced by a rename in its folder, so the folder is what must take a write.
    const fs::path cartella = bersaglio.has_parent_path() ? bersaglio.parent_path() : fs::path(".");
    if (::access(cartella.c_str(), W_OK) == 0 || errno == ENOENT) return std::nullopt;
    return Impedimento{std::nullopt, "la cartella \"" + cartella.string() + "\" non si pu\xC3\xB2 scrivere: " +
                                         std::strerror(errno) + "."};
}

bool Scrittore::copia(const std::string& da, const std::string& a, std::string* motivo, const Copia& copia) const {
    if (const auto d = rifiuta(a)) {
        if (motivo) *motivo = "\xC3\xA8 dentro i " + DatiDistribuiti(*d) + ".";
        return false;
    }
    return copia(da, a, motivo, [this](const fs::path& file, std::string_view byte, std::string* errore) {
        return scrive(file, byte, errore);
    });
}

}  // namespace vk
