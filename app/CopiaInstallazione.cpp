#include "app/CopiaInstallazione.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/LetturaFile.h"
#include "common/ScritturaFile.h"

namespace vk {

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

}  // namespace vk
