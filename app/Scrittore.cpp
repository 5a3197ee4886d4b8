#include "app/Scrittore.h"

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

}  // namespace

Scrittore::Scrittore(std::vector<std::string> distribuite, ScrittoreFile disco)
    : distribuite_(std::move(distribuite)), disco_(std::move(disco)) {}

// The one place that asks whether a path is shipped data: both sides are
// resolved, so ".", "..", a trailing separator or a link change nothing.
std::optional<std::string> Scrittore::rifiuta(const fs::path& file) const {
    if (distribuite_.empty()) return std::nullopt;
    const fs::path f = PercorsoRisolto(FileCollegato(file));
    for (const std::string& d : distribuite_)
        if (Dentro(f, PercorsoRisolto(d))) return d;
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
