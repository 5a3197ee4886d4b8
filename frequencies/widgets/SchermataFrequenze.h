#pragma once
// The frequency table FraTabellaFrequenze and the button "Hz" that opens
// it. The screen's widgets are built at its first opening; they forward
// their events to TabellaFrequenze and are repainted from it.
#include <QObject>
#include <array>

#include "app/widgets/SchermataInstallata.h"
#include "common/widgets/Schermata.h"
#include "frequencies/TabellaFrequenze.h"

class QLabel;
class QPlainTextEdit;

namespace vk {

class FinestraPrincipale;
class PilotaRipetizione;
class PulsanteVB;

class SchermataFrequenze : public Schermata {
    Q_OBJECT
public:
    SchermataFrequenze(FinestraPrincipale& finestra, TabellaFrequenze& modello, PilotaRipetizione& diapason);

    // At each opening: the name box anew, then the rest.
    void apertura();
    // Every cell, caption and colour from the model.
    void aggiornaDaModello();
    // What a tick changes: the reference cell and the colour of "440".
    void aggiornaRiferimento();

private:
    void creaSfondo(Costruttore& k);
    void creaScritte(Costruttore& k);
    void creaCelle(Costruttore& k);
    void creaRiferimento(Costruttore& k);
    void creaComandi(Costruttore& k);

    FinestraPrincipale& f_;
    TabellaFrequenze& m_;
    PilotaRipetizione& diapason_;
    std::array<QLabel*, 122> lblFreq_{};
    std::array<QLabel*, 26> lblNomiNote_{};
    std::array<std::array<PulsanteVB*, 11>, 5> cmdDec_{};
    std::array<PulsanteVB*, 3> cmd440_{};
    PulsanteVB* cmdLA_ = nullptr;
    QPlainTextEdit* TxtNomeDelTemperamento_ = nullptr;
};

// The frequency table as installed, with its timer TmrDiapason, opened by
// "Hz": the model on the temperament and the notation in force, then the
// screen, built the first time.
class TabellaFrequenzeInstallata : public SchermataInstallata<TabellaFrequenze, SchermataFrequenze> {
    Q_OBJECT
public:
    explicit TabellaFrequenzeInstallata(FinestraPrincipale& finestra);

    PilotaRipetizione& diapason() { return *diapason_; }

private:
    PilotaRipetizione* diapason_;
};

// Puts "Hz" on the main page; the window owns the result.
TabellaFrequenzeInstallata& InstallaTabellaFrequenze(FinestraPrincipale& finestra);

}  // namespace vk
