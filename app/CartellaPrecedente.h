#pragma once
// An earlier version's folder beside the program: whether the start names
// it, the record of those named or copied from, and the start's notice.
#include <filesystem>
#include <optional>
#include <string>

#include "app/Percorsi.h"

namespace vk {

// The file in the user's "VelmoraKOV/" that lists, one a line, the earlier
// versions' folders it was copied from, found to hold all of, or the start
// has told of.
inline constexpr const char* NomeCartellePrecedenti = ".cartelle-precedenti";
// Records p.CartellaPrecedente there, so it is said once: true when the
// next start will find it recorded; else false and, when asked, why (it is
// then said again).
bool RicordaCartellaPrecedente(const PercorsiFile& p, std::string* perche = nullptr);
// The start's message about it, in Italian: that it will not be repeated
// only when it was recorded, else why it could not be (`nonRicordata`).
std::string DescriviCartellaPrecedente(const PercorsiFile& p, const std::optional<std::string>& nonRicordata);

// `r`, the user's folder in use, with an earlier version's folder in
// `u.precedente` named in CartellaPrecedente when it holds a file the
// user's lacks or holds otherwise and was not recorded; one that holds
// none is recorded. `radice` is "VelmoraKOV" and its separator.
PercorsiFile CercaPrecedente(PercorsiFile r, const CartelleUtente& u, const std::string& radice);
// Adds `precedente` to the record in the user's `radice`: true when the
// record, read again, holds it; else false and, when asked, why. A record
// that is there but cannot be read is not replaced, so the folders it holds
// are not dropped.
bool AnnotaCartellaPrecedente(const Scrittore& scrittore, const std::filesystem::path& radice,
                              const std::string& precedente, std::string* perche = nullptr);

}  // namespace vk
