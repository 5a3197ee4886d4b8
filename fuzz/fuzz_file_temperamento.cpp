// The temperament file reader on any bytes: it never crashes, a refusal
// names an item or a fault the file holds (line ends, a CR alone on an
// item's line or on a line after the last, the bytes before a quote or after
// one, bytes no text holds, UTF-16, a blank line, a line past the last item),
// and a file it accepts saves and reads back to the same items, with no
// question from Save: no item holds a double quote. The bars drawn from an
// accepted file stay on the charts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/FileTesto.h"
#include "common/FormaFile.h"
#include "common/ValoreFisso.h"
#include "model/FileTemperamento.h"
#include "model/Istogrammi.h"

namespace {

void Verifica(bool condizione) {
    if (!condizione) std::abort();
}

bool Dentro(const vk::Barra& b, float alto, float basso) {
    return std::isfinite(b.Top) && std::isfinite(b.Height) && b.Height > 0 && b.Top >= alto - 0.01f &&
           b.Top + b.Height <= basso + 0.01f;
}

// Whether the file has a line after its last item: the first fault lies
// there only when every item's line ended, each with an LF.
bool RigaDopoLUltima(std::string_view byte, const vk::DifettoFile& d) {
    return d.voce > vk::NumeroVociTemperamento &&
           std::count(byte.begin(), byte.end(), '\n') >= vk::NumeroVociTemperamento;
}

// A fault of form names what the file holds.
void VerificaForma(std::string_view byte, const vk::DifettoFile& d, bool voce) {
    switch (d.tipo) {
        case vk::Difetto::Vuoto: Verifica(byte.empty()); break;
        case vk::Difetto::SoloCR: Verifica(d.voce == 0 && vk::FineRigaSoloCR(byte)); break;
        case vk::Difetto::Utf16: Verifica(d.voce == 0 && byte.find('\0') != std::string_view::npos); break;
        case vk::Difetto::NonTesto: Verifica(d.byte < byte.size() && vk::NonTesto(byte[d.byte])); break;
        case vk::Difetto::CRSenzaLF: {
            // A CR that no LF follows, in a file with an LF: ending every
            // item (0), on an item's line or on a line after the last.
            bool crSolo = false;
            for (size_t i = 0; i + 1 < byte.size() && !crSolo; ++i) crSolo = byte[i] == '\r' && byte[i + 1] != '\n';
            Verifica((d.voce == 0 || voce || RigaDopoLUltima(byte, d)) && crSolo &&
                     byte.find('\n') != std::string_view::npos);
            break;
        }
        case vk::Difetto::BytePrimaDelleVirgolette:
            Verifica(voce && !d.testo.empty() && byte.find(d.testo + '"') != std::string_view::npos);
            break;
        case vk::Difetto::Bom: Verifica(d.voce == 1 && byte.starts_with("\xEF\xBB\xBF")); break;
        case vk::Difetto::RigaVuota:
        case vk::Difetto::DopoLeVirgolette:
        case vk::Difetto::VirgoletteNonChiuse:
        case vk::Difetto::FinePrima: Verifica(voce); break;
        case vk::Difetto::DopoLUltima: Verifica(RigaDopoLUltima(byte, d)); break;
        default: Verifica(false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    const vk::LetturaTemperamento l = vk::LeggiTemperamento(byte);
    if (!l.ok()) {
        const vk::DifettoFile& d = l.rifiuto.difetto;
        const bool voce = d.voce >= 1 && d.voce <= vk::NumeroVociTemperamento;
        switch (l.rifiuto.motivo) {
            case vk::MotivoRifiuto::NonNumero:
                Verifica(voce && vk::VoceNumerica(d.voce) && !vk::Numero(d.testo));
                break;
            case vk::MotivoRifiuto::VoceTroppoLunga: Verifica(voce); break;
            case vk::MotivoRifiuto::Forma: VerificaForma(byte, d, voce); break;
            default: Verifica(false);  // the file itself is not read here
        }
        Verifica(!vk::DescriviRifiuto(l.rifiuto, "f.txt").empty());
        return 0;
    }
    vk::Temperamento t = vk::TemperamentoIniziale();
    vk::ApplicaVoci(*l.voci, t);

    const std::string salvato = vk::ByteTemperamento(t);
    const vk::LetturaTemperamento r = vk::LeggiTemperamento(salvato);
    Verifica(r.ok());
    Verifica(*r.voci == *l.voci);
    Verifica(vk::ByteTemperamento(t) == salvato);
    const vk::Salvataggio p = vk::PreparaSalvataggio(t);
    Verifica(p.byte == salvato && p.rifiuto.motivo == vk::MotivoRifiuto::Nessuno && p.cambiati.empty());

    vk::Istogrammi g = vk::IstogrammiIniziali();
    vk::AggiornaIstogrammi(g, t, 12960);
    const float f = 12960.0f / 11520.0f;
    for (int k = 0; k <= 12; ++k) {
        Verifica(Dentro(g.ShpQuinte[k], 3720 * f, 8520 * f));
        Verifica(Dentro(g.ShpTerze[k], 3720 * f, 8535 * f));
        if (k > 0) Verifica(Dentro(g.ShpSemitoni[k], 105 * f, 2775 * f));
    }
    return 0;
}
