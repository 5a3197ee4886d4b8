#pragma once
// The words of a run on the shipped data alone, at the start and at "Ok".
#include <string>

#include "app/Percorsi.h"

namespace vk {

// In Italian: why the data is read-only, as a clause (the folder not copied
// or not there, then the reason on a line of its own), and the start's
// message about it.
std::string PercheSolaLettura(const DatiInSolaLettura& d);
std::string DescriviSolaLettura(const PercorsiFile& p);
// What "Ok" says then: the settings not saved, and why.
std::string DescriviSolaLetturaAllUscita(const PercorsiFile& p);

}  // namespace vk
