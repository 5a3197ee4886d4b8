/*
 * Converts an interval typed as a fraction, a decimal ratio, cents or Micro into the other forms,
 * driven one key at a time. cmdNumero_Click routes each key by whether a number is being typed:
 * with none, only a unit button acts and starts one through scegliUnita; while typing, digits and
 * the comma go through aggiungi into buffer_ and the receiving label, "C" clears, and a second
 * click on the same unit confirms. Confirmation dispatches by unit and then chiusura resets the
 * typing state. A fraction needs two confirmations, numerator then denominator, tracked by parte_.
 */
#include "utility/Convertitore.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/TestoDouble.h"
#include "common/Micro.h"
#include "common/ValoreFisso.h"

namespace vk {

namespace {

// The first value each unit refuses as too high.
constexpr uint64_t LimiteDecimali = 10000;
constexpr uint64_t LimiteCents = 12001;
constexpr uint64_t LimiteMicro = 30000001;

// Cents per unit of decimal logarithm, 1200 / log10 2 to 15 digits.
constexpr double CentsPerLog10 = 3986.31371386483;

// "-" when ValoreFisso::daDouble gives no value.
std::string Fisso(double x) {
    auto v = ValoreFisso::daDouble(x);
    return v ? v->testo() : "-";
}

std::string Fisso(std::optional<ValoreFisso> v) { return v ? v->testo() : "-"; }

// Whether a typed number is `limite` or more, decided on its digits, not on
// its double: below a whole limit lies every number of a smaller whole part,
// whatever its decimals.
bool AlmenoIlLimite(std::string_view testo, uint64_t limite) {
    // Without a comma, find gives npos and substr keeps the whole text: "12000,9999" gives
    // "12000", below 12001, so accepted.
    const std::string_view intera = testo.substr(0, testo.find(','));
    const size_t primaCifra = intera.find_first_not_of('0');
    // An empty or all-zero whole part is below 1, so it reaches only a limit of 0.
    if (primaCifra == std::string_view::npos) return limite == 0;
    // Past 19 digits, past any limit.
    if (intera.size() - primaCifra > 19) return true;
    uint64_t n = 0;
    for (char c : intera.substr(primaCifra)) n = n * 10 + static_cast<uint64_t>(c - '0');
    return n >= limite;
}

}  // namespace

// Commas become points and a trailing comma is dropped, so "5," reads 5 and "," alone reads 0.
double ValoreDigitato(std::string_view testo) {
    std::string s(testo);
    for (char& c : s)
        if (c == ',') c = '.';
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s.empty()) return 0;
    double x = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
    // A whole digit other than zero means the magnitude is at least 1, so the overflow is upward;
    // otherwise it underflowed, as "0,000…1" does.
    if (ec == std::errc::result_out_of_range) {
        // Too large when a whole digit is not zero, else too small.
        for (char c : s) {
            if (c == '.') break;
            if (c != '0') return HUGE_VAL;
        }
        return 0;
    }
    if (ec != std::errc()) return 0;
    return x;
}

// TroppeCifre leaves the switch and takes the final return.
const char* Convertitore::TestoIstruzione(Istruzione i) {
    switch (i) {
        case Istruzione::Iniziale: return "Clicca il pulsante dell'unità che vuoi convertire";
        case Istruzione::Digita: return "Ora digita sul tastierino numerico il valore dell'unità da convertire";
        case Istruzione::Conferma: return "Quando hai digitato il numero clicca di nuovo sul pulsante";
        case Istruzione::NuovaUnita: return "Clicca il pulsante della nuova unità che vuoi convertire";
        case Istruzione::TroppoAlto: return "Valore troppo alto!";
        case Istruzione::Zero: return "Non puoi impostare questo valore a zero!";
        case Istruzione::DivisoZero: return "Non puoi dividere per zero: cambia denominatore!";
        case Istruzione::Denominatore: return "Imposta nella frazione il valore del denominatore";
        case Istruzione::NumeratoreZero: return "Non puoi impostare il numeratore a zero!";
        case Istruzione::TroppeCifre: break;
    }
    return "Non c'è posto per altre cifre!";
}

// The enum is kept beside the text because chiusura reads it to decide whether a warning stays.
void Convertitore::mostra(Istruzione i) {
    istruzione_ = i;
    istruzione = TestoIstruzione(i);
}

// Only flips the mode and colour; nothing is recomputed, since the mode is read when a denominator
// is confirmed.
void Convertitore::cmdRadice_Click() {
    radice_ = !radice_;
    coloreRadice = radice_ ? ArancioChiaro : Colori::FacciaPulsante;
}

// With no number in progress, digits, comma and "C" are ignored; while typing, a unit index goes
// to conferma, which ignores other units.
void Convertitore::cmdNumero_Click(int indice, const Leggibile& siLegge) {
    if (!digitando_) {
        if (indice >= Frazione && indice <= Micro) scegliUnita(indice);
        return;
    }
    if (indice >= 0 && indice <= 9) cifra(indice, siLegge);
    else if (indice == Virgola) virgola(siLegge);
    else if (indice == Cancella) cancella();
    else if (indice >= Frazione && indice <= Micro) conferma(indice);
}

Convertitore::Uscita Convertitore::uscitaRicevente() const {
    switch (unita_) {
        case Decimali: return Uscita::Decimali;
        case Cents: return Uscita::Cents;
        case Micro: return Uscita::Micro;
        // The fraction unit sends digits to the numerator or denominator by parte_.
        default: return parte_ == 1 ? Uscita::Fraz1 : Uscita::Fraz2;
    }
}

std::string& Convertitore::ricevente() {
    switch (uscitaRicevente()) {
        case Uscita::Fraz1: return fraz1;
        case Uscita::Fraz2: return fraz2;
        case Uscita::Decimali: return decimali;
        case Uscita::Cents: return cents;
        case Uscita::Micro: break;
    }
    return micro;
}

// The candidate text is checked before buffer_ changes, so a refused key leaves buffer and label
// as they were.
bool Convertitore::aggiungi(char c, const Leggibile& siLegge) {
    const std::string piu = buffer_ + c;
    if (siLegge && !siLegge(uscitaRicevente(), piu)) {
        mostra(Istruzione::TroppeCifre);
        return false;
    }
    buffer_ = piu;
    ricevente() = buffer_;
    return true;
}

// Every result label goes back to "-", so a new unit clears the last results; red marks the chosen
// button and its label.
void Convertitore::scegliUnita(int indice) {
    unita_ = indice;
    mostra(Istruzione::Digita);
    digitando_ = true;
    for (ColoreVB& c : coloreUnita) c = Colori::FacciaPulsante;
    coloreDellUnita(indice) = Colori::RossoChiaro;
    for (std::string* t : {&fraz1, &fraz2, &decimali, &cents, &micro}) *t = "-";
    for (ColoreVB* c : {&coloreFraz1, &coloreFraz2, &coloreDecimali, &coloreCents, &coloreMicro})
        *c = Colori::Bianco;
    switch (indice) {
        case Frazione: coloreFraz1 = Colori::RossoChiaro; break;
        case Decimali: coloreDecimali = Colori::RossoChiaro; break;
        case Cents: coloreCents = Colori::RossoChiaro; break;
        default: coloreMicro = Colori::RossoChiaro; break;
    }
}

void Convertitore::cifra(int d, const Leggibile& siLegge) {
    // Shown first so the previous message goes, but aggiungi may replace it with TroppeCifre.
    mostra(Istruzione::Conferma);
    // A number that begins with 0 goes on only with the comma.
    if (ultimaCifra_ == 0 && numeroCifre_ == 1) return;
    if (!aggiungi(static_cast<char>('0' + d), siLegge)) return;
    ultimaCifra_ = d;
    conCifra_ = true;
    ++numeroCifre_;
}

void Convertitore::virgola(const Leggibile& siLegge) {
    // One comma, and only after a digit: "D.5" gives "5".
    if (conVirgola_ || numeroCifre_ == 0) return;
    if (!aggiungi(',', siLegge)) return;
    conVirgola_ = true;
    // So that zeros after "0," are taken.
    ultimaCifra_ = -1;
}

// Only the number being typed is cleared; unit and parte_ stay, so "F3F45C" keeps numerator 3.
void Convertitore::cancella() {
    buffer_.clear();
    (parte_ == 1 ? fraz1 : fraz2) = "-";
    decimali = cents = micro = "-";
    conVirgola_ = false;
    conCifra_ = false;
    ultimaCifra_ = -1;
    numeroCifre_ = 0;
}

void Convertitore::scriviRapporto(double r) { decimali = FormaGenerale(r); }

void Convertitore::risultatiDalRapporto(double r) {
    // 1200·log2 r via log10: r = 1,5 gives 0,176091 × 3986,3137 ≈ 701,955 cents.
    const double c = (std::log(r) / std::log(10.0)) * CentsPerLog10;
    cents = Fisso(c);
    micro = Fisso(c * vk::Micro::PerCent);
}

void Convertitore::conferma(int indice) {
    // Needs a digit typed and the same unit clicked; "D5K" leaves typing as it was.
    if (!conCifra_ || indice != unita_) return;
    switch (unita_) {
        case Frazione: confermaFrazione(); break;
        case Decimali: confermaDecimali(); break;
        case Cents: confermaCents(); break;
        default: confermaMicro(); break;
    }
    chiusura();
}

void Convertitore::confermaFrazione() {
    if (parte_ == 1) {
        // A zero numerator clears it; with parte_ still 1, chiusura then ends typing, so digits
        // are ignored until a unit is chosen.
        if (ValoreDigitato(fraz1) == 0) {
            cancella();
            mostra(Istruzione::NumeratoreZero);
        } else {
            parte_ = 2;
            coloreFraz2 = Colori::RossoChiaro;
            mostra(Istruzione::Denominatore);
        }
        return;
    }
    const double a = ValoreDigitato(fraz1);
    const double b = ValoreDigitato(fraz2);
    // cancella clears only the denominator here, and parte_ stays 2 so chiusura keeps asking for
    // it.
    if (b == 0) {
        cancella();
        mostra(Istruzione::DivisoZero);
        return;
    }
    // Root mode: 12 and 7 give 2^(7/12) ≈ 1,4983; 1 and 1024 overflow to infinity.
    const double r = modoRadice() ? std::pow(2.0, b / a) : a / b;
    // Only a finite, positive ratio has a size.
    if (!std::isfinite(r)) {
        decimali = cents = micro = "-";
        mostra(Istruzione::TroppoAlto);
    } else if (r <= 0) {
        decimali = cents = micro = "-";
        mostra(Istruzione::Zero);
    } else {
        scriviRapporto(r);
        risultatiDalRapporto(r);
    }
    coloreDellUnita(Frazione) = Colori::FacciaPulsante;
    // Back to the numerator so chiusura ends typing.
    parte_ = 1;
}

void Convertitore::confermaDecimali() {
    const double d = ValoreDigitato(buffer_);
    // Zero is judged on the double, so "0,000" and an underflowing value are refused; the limit on
    // the digits, so 9999,99999999999999, whose double is 10000, passes.
    if (d == 0) {
        decimali = "-";
        mostra(Istruzione::Zero);
    } else if (AlmenoIlLimite(buffer_, LimiteDecimali)) {
        decimali = "-";
        mostra(Istruzione::TroppoAlto);
    } else {
        risultatiDalRapporto(d);
    }
}

void Convertitore::confermaCents() {
    // No zero check: 0 cents gives ratio 1. The shown cents and Micro come from the typed text;
    // only the ratio uses the double.
    if (AlmenoIlLimite(buffer_, LimiteCents)) {
        cents = "-";
        mostra(Istruzione::TroppoAlto);
    } else {
        // The typed decimals themselves, not their double.
        cents = Fisso(ValoreFisso::daTesto(buffer_));
        micro = Fisso(MicroDaTestoCents(buffer_));
        scriviRapporto(std::pow(2.0, ValoreDigitato(buffer_) / 1200.0));
    }
}

void Convertitore::confermaMicro() {
    if (AlmenoIlLimite(buffer_, LimiteMicro)) {
        micro = "-";
        mostra(Istruzione::TroppoAlto);
    } else {
        // The ratio goes through the double; the shown cents come from the typed text.
        const double c = ValoreDigitato(buffer_) / vk::Micro::PerCent;
        cents = Fisso(CentsDaTestoMicro(buffer_));
        scriviRapporto(std::pow(2.0, c / 1200.0));
    }
}

void Convertitore::chiusura() {
    // Typing ends only after a single number or a whole fraction; while a denominator is awaited,
    // the fraction button and coloreFraz2 stay red.
    if (parte_ == 1) {
        digitando_ = false;
        unita_ = 0;
    }
    conCifra_ = false;
    numeroCifre_ = 0;
    ultimaCifra_ = -1;
    buffer_.clear();
    conVirgola_ = false;
    for (int i = Decimali; i <= Micro; ++i) coloreDellUnita(i) = Colori::FacciaPulsante;
    coloreDellUnita(Frazione) = parte_ == 2 ? Colori::RossoChiaro : Colori::FacciaPulsante;
    coloreFraz1 = coloreDecimali = coloreCents = coloreMicro = Colori::Bianco;
    if (parte_ == 1) coloreFraz2 = Colori::Bianco;
    // A warning stays until the next key; anything else asks for a unit.
    switch (istruzione_) {
        case Istruzione::TroppoAlto:
        case Istruzione::Zero:
        case Istruzione::DivisoZero:
        case Istruzione::Denominatore:
        case Istruzione::NumeratoreZero: return;
        default: break;
    }
    mostra(Istruzione::NuovaUnita);
}

}  // namespace vk
