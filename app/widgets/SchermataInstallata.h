#pragma once
// A screen as installed: its model, which lasts for the run, the button on
// the main page that opens it, and its widget, built at the first opening.
// Every screen is this template itself under a name of its own
// (`using MicroLab = SchermataInstallata<TabellaMicroLab, FraMicro>`); its
// .cpp gives its description and instantiates it (SchermataInstallataCorpo.h).
#include <QObject>
#include <type_traits>

#include "app/widgets/Costruttore.h"
#include "app/widgets/FinestraPrincipale.h"

namespace vk {

// The opening button, made by PulsanteApertura; texts in UTF-8.
struct PulsanteSchermata {
    const char* nome;
    Posto posto;
    float punti;
    const char* caption;
    ColoreVB sfondo;
    const char* suggerimento;
};

// The widget is built as Widget(window, model). A model that reads the main
// state is made on it.
template <class Modello, class Widget>
class SchermataInstallata : public QObject {
public:
    // Puts the button on the main page; the window owns the result.
    static SchermataInstallata& Installa(FinestraPrincipale& f);
    // The one installed on `f`, or null.
    static SchermataInstallata* Installata(FinestraPrincipale& f);

    Modello& modello() { return modello_; }
    // Null until the first opening: the one way to ask whether the screen is
    // built yet.
    Widget* schermata() const { return schermata_; }
    // The button's click.
    void apri();

private:
    // What sets one screen apart.
    struct Descrizione {
        const char* nome;  // the object's, a child of the window
        PulsanteSchermata pulsante;
        void (*apri)(SchermataInstallata&);
    };
    static const Descrizione descrizione;

    explicit SchermataInstallata(FinestraPrincipale& f);

    static Modello NuovoModello(FinestraPrincipale& f) {
        if constexpr (std::is_constructible_v<Modello, StatoPrincipale&>) return Modello(f.stato());
        else return Modello();
    }

    // The widget, built the first time.
    Widget& costruita() {
        if (!schermata_) schermata_ = new Widget(f_, modello_);
        return *schermata_;
    }

    Modello modello_;
    FinestraPrincipale& f_;
    Widget* schermata_ = nullptr;
};

}  // namespace vk
