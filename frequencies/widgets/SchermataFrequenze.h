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
    SchermataFrequenze(FinestraPrincipale& finestra, TabellaFrequenze& modello);

    // At each opening: the name box anew, then the rest.
    void apertura();
    // Every cell, caption and colour from the model.
    void aggiornaDaModello();
    // What a tick changes: the reference cell and the colour of "440".
    void aggiornaRiferimento();

    // The reference's hold-to-repeat, its timer TmrDiapason.
    PilotaRipetizione& diapason() { return *diapason_; }

private:
    void creaSfondo(Costruttore& k);
    void creaScritte(Costruttore& k);
    void creaCelle(Costruttore& k);
    void creaRiferimento(Costruttore& k);
    void creaComandi(Costruttore& k);

    FinestraPrincipale& f_;
    TabellaFrequenze& m_;
    PilotaRipetizione* diapason_;
    std::array<QLabel*, 122> lblFreq_{};
    std::array<QLabel*, 26> lblNomiNote_{};
    std::array<std::array<PulsanteVB*, 11>, 5> cmdDec_{};
    std::array<PulsanteVB*, 3> cmd440_{};
    PulsanteVB* cmdLA_ = nullptr;
    QPlainTextEdit* TxtNomeDelTemperamento_ = nullptr;
};

// The frequency table as installed, opened by "Hz".
using TabellaFrequenzeInstallata = SchermataInstallata<TabellaFrequenze, SchermataFrequenze>;

}  // namespace vk
