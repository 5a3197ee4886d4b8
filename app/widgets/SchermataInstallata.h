#pragma once
// A screen as installed: its model, which lasts for the run, the button on
// the main page that opens it, and its widget, built at the first opening.
// Every screen is this template itself, under a name of its own; what sets
// one apart (its name, its button, what the click does) is its Descrizione,
// given once in the screen's .cpp.
#include <QObject>
#include <QString>
#include <type_traits>

#include "app/widgets/Costruttore.h"
#include "app/widgets/FinestraPrincipale.h"
#include "common/widgets/PulsanteVB.h"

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
    struct Descrizione {
        const char* nome;  // the object's, a child of the window
        PulsanteSchermata pulsante;
        void (*apri)(SchermataInstallata&);  // the button's click
    };
    // Each screen's, defined in its .cpp.
    static const Descrizione descrizione;

    // Puts the button on the main page; the window owns the result.
    static SchermataInstallata& Installa(FinestraPrincipale& f) { return *new SchermataInstallata(f); }
    // The one installed on `f`, or null.
    static SchermataInstallata* Installata(FinestraPrincipale& f) {
        return dynamic_cast<SchermataInstallata*>(
            f.findChild<QObject*>(QString::fromUtf8(descrizione.nome), Qt::FindDirectChildrenOnly));
    }

    Modello& modello() { return modello_; }
    // Null until the first opening: the one way to ask whether the screen is
    // built yet.
    Widget* schermata() const { return schermata_; }
    void apri() { descrizione.apri(*this); }

private:
    explicit SchermataInstallata(FinestraPrincipale& f) : QObject(&f), modello_(NuovoModello(f)), f_(f) {
        setObjectName(QString::fromUtf8(descrizione.nome));
        const PulsanteSchermata& p = descrizione.pulsante;
        PulsanteVB* b = PulsanteApertura(f, p.nome, p.posto, p.punti, QString::fromUtf8(p.caption), p.sfondo,
                                         QString::fromUtf8(p.suggerimento));
        connect(b, &PulsanteVB::clic, this, &SchermataInstallata::apri);
    }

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
