#include "common/FormaFile.h"

#include <algorithm>
#include <utility>

#include "common/FileTesto.h"

namespace vk {

namespace {

constexpr std::size_t Nessuno = VoceLetta::Nessuno;

// Where a reading stopped.
struct Fermata {
    Difetto tipo = Difetto::Nessuno;  // FinePrima, VirgoletteNonChiuse, VoceNonPresa
    int voce = 0;
    // Where its fault lies in the file's order: the text of the item it
    // stopped at (past the faults of form of a line taken whole as the
    // item), the opening quote of one never closed, or the end of the file
    // when that stopped it; Nessuno when nothing did.
    std::size_t byte = Nessuno;
    std::string testo;
};

// Reads items primo.. of `tipo` from where the reader stands, and every line
// after them (into `voci` when given).
Fermata LeggiFino(LettoreVoci& l, const TipoFile& tipo, int primo, std::vector<std::string>* voci) {
    for (int n = primo;; ++n) {
        auto voce = l.leggi();
        if (!voce) {
            if (n > tipo.voci && l.esito() == EsitoLettura::FineFile) break;
            if (l.esito() == EsitoLettura::VirgoletteNonChiuse) return {Difetto::VirgoletteNonChiuse, n, l.aperta(), ""};
            return {Difetto::FinePrima, n, l.byte().size(), ""};
        }
        if (n > tipo.voci) continue;
        if (tipo.presa && !tipo.presa(n, *voce)) {
            const VoceLetta& v = l.lette().back();
            return {Difetto::VoceNonPresa, n, v.traVirgolette() ? v.inizio + 1 : v.fineTesto, *voce};
        }
        if (voci) voci->push_back(std::move(*voce));
    }
    return {};
}

// Whether the line of an item goes on past a CR alone: a CR followed on it
// by anything but blanks and CRs.
bool ProsegueDopoCR(std::string_view b, const VoceLetta& v) {
    if (v.crSolo == Nessuno) return false;
    for (std::size_t i = v.crSolo + 1; i < v.fine && b[i] != '\n'; ++i)
        if (!Spazio(b[i]) && b[i] != '\r') return true;
    return false;
}

// The bytes with a CR alone taken as a line end: the last CR of each run
// that no LF follows becomes an LF (same length, same positions).
std::string ConCRFineRiga(std::string b) {
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == '\r' && b[i + 1] != '\r' && b[i + 1] != '\n') b[i] = '\n';
    return b;
}

// Whether a reading ended every item by CR alone (two at least) while a text
// holds an LF: the file's line ends are mixed as a whole.
bool VociChiuseDaCR(std::string_view b, const std::vector<VoceLetta>& lette) {
    const auto daCR = [&](const VoceLetta& x) { return x.fine == b.size() || b[x.fine - 1] == '\r'; };
    const auto conLF = [&](const VoceLetta& x) {
        return x.traVirgolette() && b.substr(x.inizio, x.chiusa - x.inizio).find('\n') != std::string_view::npos;
    };
    return lette.size() > 1 && std::all_of(lette.begin(), lette.end(), daCR) &&
           std::any_of(lette.begin(), lette.end(), conLF);
}

// Whether every item, read with a CR alone taken as a line end from item 1
// at `inizio`, ends so while a text holds an LF.
bool OgniVoceChiusaDaCR(std::string_view b, std::size_t inizio, const TipoFile& tipo) {
    LettoreVoci r = LettoreVoci::daWindows1252(ConCRFineRiga(std::string(b)));
    r.vaiA(inizio);
    LeggiFino(r, tipo, 1, nullptr);
    return VociChiuseDaCR(b, r.lette());
}

// UTF-8's byte-order mark. A file that starts with it is UTF-8, whose
// letters past ASCII read as two or three others in Windows-1252: it is
// refused, not read past.
constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";

// Whether the file is UTF-16: its first characters (three in four of the
// first 128, past a byte-order mark; at least 4, or 1 after the mark) with a
// NUL as one of their two bytes, always the same one.
bool InUtf16(std::string_view b) {
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    const bool bom = b.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF));
    std::size_t coppie = 0, basso = 0, alto = 0;
    for (std::size_t i = bom ? 2 : 0; i + 1 < b.size() && coppie < 128; i += 2, ++coppie) {
        basso += u(i) != 0 && u(i + 1) == 0;
        alto += u(i) == 0 && u(i + 1) != 0;
    }
    return coppie >= (bom ? 1u : 4u) && std::max(basso, alto) * 4 >= coppie * 3;
}

// Whether the file's lines end in CR alone: no LF, and a CR outside the
// texts in quotes. With no LF the whole file is one line, whose only text in
// quotes is the first item's: a CR inside it is the text's, and a text cut
// short is not closed, whatever its CRs.
bool RigheChiuseDaSoloCR(std::string_view b, const LettoreVoci& l) {
    if (!FineRigaSoloCR(b)) return false;
    if (l.lette().empty()) return l.aperta() == Nessuno;
    const VoceLetta& prima = l.lette().front();
    return !prima.traVirgolette() || b.find('\r', prima.chiusa) != std::string_view::npos;
}

DifettoFile Trovato(Difetto tipo, int voce = 0, std::size_t byte = 0, std::string testo = {}) {
    return {tipo, voce, byte, std::move(testo)};
}

// The fault that lies first in the file, of those offered; of two at the
// same byte, the one offered first.
class PrimoInOrdine {
public:
    void offri(std::size_t dove, DifettoFile d) {
        if (dove == Nessuno || dove >= dove_) return;
        dove_ = dove;
        d_ = std::move(d);
    }
    const DifettoFile& difetto() const { return d_; }

private:
    std::size_t dove_ = Nessuno;
    DifettoFile d_;
};

// The first fault, in the order of the file, of what `l` read, which stopped
// as `fermata` says: what concerns the whole file comes first; then each
// fault that alone refuses the file, wherever the reading went after it: a
// byte no text holds, and on each item's line a CR that ends no line, a blank
// line taken as an item, bytes before its quote or after its closing quote,
// a line past the last item; then the reading's own stop.
DifettoFile PrimoDifetto(const LettoreVoci& l, const Fermata& fermata, const TipoFile& tipo) {
    const std::string& b = l.byte();
    if (b.empty()) return Trovato(Difetto::Vuoto);
    if (InUtf16(b)) return Trovato(Difetto::Utf16);
    if (RigheChiuseDaSoloCR(b, l)) return Trovato(Difetto::SoloCR);
    PrimoInOrdine primo;
    const auto nonTesto = [&](std::size_t c) {
        if (c != Nessuno) primo.offri(c, Trovato(Difetto::NonTesto, 0, c, b.substr(c, 1)));
    };
    if (!tipo.testiLiberi) nonTesto(l.primoNonTesto());
    const auto& lette = l.lette();
    for (std::size_t i = 0; i < lette.size(); ++i) {
        const VoceLetta& v = lette[i];
        const int n = static_cast<int>(i) + 1;
        if (tipo.testiLiberi) nonTesto(v.nonTesto);
        // A CR inside an item not in quotes may end its line, or not.
        if (v.crSolo != Nessuno && (!v.traVirgolette() || !tipo.testiLiberi || ProsegueDopoCR(b, v))) {
            // Item 1 ended by CR alone may be how every item ends.
            const bool ogni = n == 1 && OgniVoceChiusaDaCR(b, v.inizio, tipo);
            primo.offri(v.crSolo, Trovato(Difetto::CRSenzaLF, ogni ? 0 : n));
        }
        if (n > tipo.voci) {
            if (!v.vuota()) primo.offri(v.inizio, Trovato(Difetto::DopoLUltima, n));
            continue;
        }
        // No item is written so: an empty text is in quotes, a number is not empty.
        if (v.vuota()) primo.offri(v.inizio, Trovato(Difetto::RigaVuota, n));
        if (v.virgolette != Nessuno)
            primo.offri(v.inizio, Trovato(Difetto::BytePrimaDelleVirgolette, n, 0,
                                          b.substr(v.inizio, v.virgolette - v.inizio)));
        else if (v.inizio == 0 && b.starts_with(BomUtf8))
            primo.offri(0, Trovato(Difetto::Bom, n));
        if (v.dopo != Nessuno) primo.offri(v.dopo, Trovato(Difetto::DopoLeVirgolette, n));
    }
    if (fermata.tipo != Difetto::Nessuno)
        primo.offri(fermata.byte, fermata.voce > tipo.voci ? Trovato(Difetto::DopoLUltima, fermata.voce)
                                                           : Trovato(fermata.tipo, fermata.voce, 0, fermata.testo));
    return primo.difetto();
}

std::string ByteEsadecimale(unsigned char c) {
    constexpr char cifre[] = "0123456789ABCDEF";
    return {cifre[c >> 4], cifre[c & 0xF]};
}

// "le 29 voci delle impostazioni".
std::string LeVoci(const TipoFile& tipo) { return "le " + std::to_string(tipo.voci) + " voci " + tipo.di; }

constexpr const char* FiniRigaMiste = ": le fini riga del file sono miste e non si possono separare ";

}  // namespace

LetturaForma LeggiForma(std::string_view byte, const TipoFile& tipo) {
    LettoreVoci l = LettoreVoci::daWindows1252(byte);
    LetturaForma r;
    r.difetto = PrimoDifetto(l, LeggiFino(l, tipo, 1, &r.voci), tipo);
    return r;
}

std::string Voce(const TipoFile& tipo, int n) {
    std::string s = "voce " + std::to_string(n);
    if (tipo.nomeVoce) s += " (" + tipo.nomeVoce(n) + ")";
    return s;
}

std::string DescriviDifetto(const DifettoFile& d, const TipoFile& tipo) {
    const std::string voci = std::to_string(tipo.voci);
    switch (d.tipo) {
        case Difetto::Nessuno:
        case Difetto::VoceNonPresa: return "";
        case Difetto::Vuoto: return "il file \xC3\xA8 vuoto.";
        case Difetto::Utf16:
            return "il file \xC3\xA8 scritto in UTF-16, con due byte per carattere, e non in Windows-1252, con un byte "
                   "per carattere.";
        case Difetto::NonTesto:
            return "il file contiene byte che un testo non ha (il primo, " +
                   ByteEsadecimale(static_cast<unsigned char>(d.testo.at(0))) + ", al byte " +
                   std::to_string(d.byte + 1) + "): non \xC3\xA8 " + tipo.unFile + ".";
        case Difetto::SoloCR:
            return "le righe del file finiscono con il solo CR, senza LF, e non si possono separare " + LeVoci(tipo) +
                   ".";
        case Difetto::CRSenzaLF:
            if (d.voce == 0)
                return "le voci del file finiscono con il solo CR, senza LF, ma un testo contiene CR LF" +
                       (FiniRigaMiste + LeVoci(tipo)) + ".";
            return (d.voce > tipo.voci ? "una riga dopo la voce " + voci : "la riga della " + Voce(tipo, d.voce)) +
                   " contiene un CR senza LF" + FiniRigaMiste + LeVoci(tipo) + ".";
        case Difetto::BytePrimaDelleVirgolette:
            return "il file ha " + std::to_string(d.testo.size()) + " byte" +
                   (d.testo.starts_with(BomUtf8) ? " (EF BB BF: il segno BOM di UTF-8)" : "") +
                   " prima delle virgolette della " + Voce(tipo, d.voce) + ".";
        case Difetto::Bom:
            return "il file comincia con 3 byte (EF BB BF: il segno BOM di UTF-8) che " + std::string(tipo.unFile) +
                   " non ha.";
        case Difetto::RigaVuota:
            return "la riga della " + Voce(tipo, d.voce) + " \xC3\xA8 vuota; una voce vuota si scrive \"\".";
        case Difetto::DopoLeVirgolette:
            return "la riga della " + Voce(tipo, d.voce) + " continua dopo le virgolette di chiusura.";
        case Difetto::VirgoletteNonChiuse: return "la " + Voce(tipo, d.voce) + " non ha le virgolette di chiusura.";
        case Difetto::FinePrima:
            return "il file finisce prima della " + Voce(tipo, d.voce) + "; " + tipo.ha + " " + voci + " voci.";
        case Difetto::DopoLUltima:
            return "il file continua dopo la voce " + voci + "; " + tipo.ha + " " + voci + " voci e nient'altro.";
    }
    return "";
}

std::string DescriviFileNonLetto(EsitoFile esito, const TipoFile& tipo, std::uintmax_t massimo) {
    switch (esito) {
        case EsitoFile::Ok: return "";
        case EsitoFile::Mancante: return "il file non esiste.";
        case EsitoFile::Illeggibile: return "il file non si pu\xC3\xB2 leggere.";
        case EsitoFile::TroppoGrande: {
            constexpr std::uintmax_t KB = 1024, MB = KB * KB;
            const std::string misura =
                massimo % MB == 0 ? std::to_string(massimo / MB) + " MB" : std::to_string(massimo / KB) + " KB";
            return "il file \xC3\xA8 troppo grande per " + std::string(tipo.per) + " (pi\xC3\xB9 di " + misura + ").";
        }
    }
    return "";
}

}  // namespace vk
