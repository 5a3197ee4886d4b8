#pragma once
// The program's one writer: every file it writes (a temperament, the
// settings, the first copy of the data, the record of earlier folders) goes
// through it. Made once at the start from the shipped folders, it refuses
// any write into them, whatever the spelling of the path, its links or the
// mounts it passes: a folder is known by its device and inode.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ScritturaFile.h"

namespace vk {

// The path with its links followed as far as it exists, absolute and
// normal, with no trailing separator.
std::filesystem::path PercorsoRisolto(const std::filesystem::path& p);

// Whether two paths name the same folder: the same device and inode when
// both are there, else the same resolved path.
bool StessaCartella(const std::filesystem::path& a, const std::filesystem::path& b);

// The words of every write refused in a shipped folder, in Italian: "dati
// distribuiti con il programma, "<cartella>", che il programma non scrive"
// (no folder named when it is empty).
std::string DatiDistribuiti(const std::string& cartella);

class Scrittore {
public:
    enum class Esito { Scritto, NonScritto, Rifiutato };
    // A file's write with its reason when it fails.
    using Scrivi = std::function<bool(const std::filesystem::path&, std::string_view, std::string* errore)>;
    // Copies the folder `da` into `a`, each file through `scrivi`; true when
    // all of it is there, else false and the reason.
    using Copia =
        std::function<bool(const std::string& da, const std::string& a, std::string* motivo, const Scrivi& scrivi)>;

    // `distribuite`: each ".../VelmoraKOV/" the program never writes.
    // `disco`: the write of a whole file, ScriviByte unless a test gives its own.
    Scrittore() = default;
    explicit Scrittore(std::vector<std::string> distribuite, ScrittoreFile disco = {});

    const std::vector<std::string>& distribuite() const { return distribuite_; }

    // The shipped folder that holds `file`: by its resolved path, or by a
    // folder on the way to it that is one of the shipped folders or of the
    // folders in them, reached by another path (a bind mount); nullopt when
    // the writer may write it.
    std::optional<std::string> rifiuta(const std::filesystem::path& file) const;

    // Writes the file whole. Refused in a shipped folder: `errore` then gets
    // DatiDistribuiti of that folder. `prima`, when given, runs once the file
    // is taken, just before the write; false there leaves it unwritten.
    Esito scrivi(const std::filesystem::path& file, std::string_view byte, std::string* errore = nullptr,
                 const std::function<bool()>& prima = {}) const;
    bool scrive(const std::filesystem::path& file, std::string_view byte, std::string* errore = nullptr) const {
        return scrivi(file, byte, errore) == Esito::Scritto;
    }

    // What stands in the way of a write of `file` now, in the words the
    // writer's refusal or the system would use: a shipped folder
    // (`distribuita`, and `motivo` DatiDistribuiti of it), or a folder that
    // cannot be written (`motivo` the folder and the system's reason);
    // nullopt when nothing does.
    struct Impedimento {
        std::optional<std::string> distribuita;
        std::string motivo;
    };
    std::optional<Impedimento> impedimento(const std::filesystem::path& file) const;

    // The first copy of the shipped data into the user's folder `a`, each
    // file through this writer; refused, with the reason "è dentro i " and
    // DatiDistribuiti, when `a` lies in a shipped folder.
    bool copia(const std::string& da, const std::string& a, std::string* motivo, const Copia& copia) const;

    // A folder as the system knows it.
    struct Identita {
        unsigned long long dispositivo, inode;
        bool operator==(const Identita&) const = default;
    };

private:
    std::vector<std::string> distribuite_;
    // Every folder of the shipped trees as they were at the start, with the
    // index of its tree in distribuite_.
    std::vector<std::pair<Identita, std::size_t>> identita_;
    ScrittoreFile disco_;
};

}  // namespace vk
