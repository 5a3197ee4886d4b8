#pragma once
// The first copy of the shipped data into the user's folder.
#include <string>

#include "app/Scrittore.h"

namespace vk {

// Copies the installed "VelmoraKOV/" tree into the user's: every file the
// user lacks, each written whole or not at all (every byte checked, then
// renamed into place), the data folder last and whole (copied beside, then
// renamed), so a copy cut short leaves no data folder for the probe to find
// and the next start copies again what is missing. Each file is written by
// `scrivi` (ScriviByte when none). On failure returns false and, when
// asked, the file and the reason.
bool CopiaInstallazione(const std::string& da, const std::string& a, std::string* motivo = nullptr,
                        const Scrittore::Scrivi& scrivi = {});

}  // namespace vk
