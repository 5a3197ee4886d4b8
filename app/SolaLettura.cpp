/*
 * Builds the Italian messages for a run that reads the shipped data in place. PercheSolaLettura
 * gives the reason as a clause, opening differently when the user has no folder at all. The start
 * message capitalises that clause to lead its text, while the exit message embeds it after
 * "perché". Both return empty when SolaLettura is unset.
 */
#include "app/SolaLettura.h"

#include <cctype>

namespace vk {

std::string PercheSolaLettura(const DatiInSolaLettura& d) {
    if (d.cartella.empty()) return "non c'\xC3\xA8 una cartella per i dati dell'utente:\n" + d.motivo;
    return "la cartella dei dati non \xC3\xA8 stata copiata in \"" + d.cartella + "\":\n" + d.motivo;
}

namespace {

// The shipped folder in use, as the user knows it.
std::string DatiInUso(const PercorsiFile& p) {
    // Names the shipped folder holding the data, e.g. ".../VelmoraKOV/" rather than
    // ".../VelmoraKOV/Dati/"; falls back to CartellaDati when the writer does not refuse it.
    return p.Scrittura.rifiuta(p.CartellaDati).value_or(p.CartellaDati);
}

}  // namespace

std::string DescriviSolaLettura(const PercorsiFile& p) {
    if (!p.SolaLettura) return {};
    std::string perche = PercheSolaLettura(*p.SolaLettura);
    // Both clauses of PercheSolaLettura start with a lowercase ASCII letter, so index 0 exists and
    // upper-casing that byte is enough.
    perche[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(perche[0])));
    return perche + "\nSi usano i dati distribuiti con il programma, in \"" + DatiInUso(p) +
           "\", in sola lettura: all'uscita le impostazioni non saranno salvate, e i temperamenti si salvano in "
           "un'altra cartella." +
           (p.SolaLettura->riprova ? " La prossima partenza prover\xC3\xA0 di nuovo a copiarla." : "");
}

std::string DescriviSolaLetturaAllUscita(const PercorsiFile& p) {
    if (!p.SolaLettura) return {};
    return "Le impostazioni non sono state salvate: i dati in uso sono quelli distribuiti con il programma, in \"" +
           DatiInUso(p) + "\", che il programma non scrive, perch\xC3\xA9 " + PercheSolaLettura(*p.SolaLettura) +
           "\nNessun file \xC3\xA8 stato scritto.";
}

}  // namespace vk
