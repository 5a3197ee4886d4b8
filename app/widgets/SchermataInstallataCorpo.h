/*
 * Defines the bodies of the screen template, which all rely on the descrizione that each screen's
 * .cpp specializes. The constructor parents the object to the window, builds the model, sets the
 * object's name and connects the opening button's click to apri. Installata later finds the object
 * by that name among the window's direct children.
 */
#pragma once
// What a screen's .cpp includes to give its description and instantiate the
// template once:
//
//     template <>
//     const MicroLab::Descrizione MicroLab::descrizione = {"MicroLab", {...}, [](MicroLab& s) {...}};
//     template class SchermataInstallata<TabellaMicroLab, FraMicro>;
#include <QString>

#include "app/widgets/SchermataInstallata.h"
#include "common/widgets/PulsanteVB.h"

namespace vk {

template <class Modello, class Widget>
SchermataInstallata<Modello, Widget>::SchermataInstallata(FinestraPrincipale& f)
    : QObject(&f), modello_(NuovoModello(f)), f_(f) {
    // Installata looks the screen up by this name.
    setObjectName(QString::fromUtf8(descrizione.nome));
    const PulsanteSchermata& p = descrizione.pulsante;
    PulsanteVB* b = PulsanteApertura(f, p.nome, p.posto, p.punti, QString::fromUtf8(p.caption), p.sfondo,
                                     QString::fromUtf8(p.suggerimento));
    connect(b, &PulsanteVB::clic, this, &SchermataInstallata::apri);
}

template <class Modello, class Widget>
SchermataInstallata<Modello, Widget>& SchermataInstallata<Modello, Widget>::Installa(FinestraPrincipale& f) {
    // The window owns the object through its QObject parent, so the reference lives as long as the
    // window.
    return *new SchermataInstallata(f);
}

template <class Modello, class Widget>
SchermataInstallata<Modello, Widget>* SchermataInstallata<Modello, Widget>::Installata(FinestraPrincipale& f) {
    // The result is null when no direct child has the name, or when the child with that name is of
    // another type.
    return dynamic_cast<SchermataInstallata*>(
        f.findChild<QObject*>(QString::fromUtf8(descrizione.nome), Qt::FindDirectChildrenOnly));
}

template <class Modello, class Widget>
void SchermataInstallata<Modello, Widget>::apri() {
    // The screen's own function decides what opening does.
    descrizione.apri(*this);
}

}  // namespace vk
