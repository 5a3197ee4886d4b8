#pragma once
// A screen as installed: its model, which lasts for the run, the button on
// the main page that opens it, and its widget, built at the first opening.
// A screen's class derives from it with its own model and widget, and says
// in its constructor its name, its button and what the button's click does.
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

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

template <class Modello, class Widget>
class SchermataInstallata : public QObject {
public:
    Modello& modello() { return modello_; }
    // Null until the first opening: the one way to ask whether the screen is
    // built yet.
    Widget* schermata() const { return schermata_; }
    // The opening button's click.
    void apri() { apri_(); }

protected:
    // A child of the window, named `nome` (left unnamed when null); `a` makes
    // the model.
    template <class... A>
    SchermataInstallata(FinestraPrincipale& f, const char* nome, const PulsanteSchermata& p,
                        std::function<void()> apri, A&&... a)
        : QObject(&f), modello_(std::forward<A>(a)...), f_(f), apri_(std::move(apri)) {
        if (nome) setObjectName(QString::fromUtf8(nome));
        PulsanteVB* b = PulsanteApertura(f, p.nome, p.posto, p.punti, QString::fromUtf8(p.caption), p.sfondo,
                                         QString::fromUtf8(p.suggerimento));
        connect(b, &PulsanteVB::clic, this, &SchermataInstallata::apri);
    }

    // The widget, built the first time.
    template <class... A>
    Widget& costruita(A&&... a) {
        if (!schermata_) schermata_ = new Widget(std::forward<A>(a)...);
        return *schermata_;
    }

    Modello modello_;
    FinestraPrincipale& f_;

private:
    Widget* schermata_ = nullptr;
    std::function<void()> apri_;
};

}  // namespace vk
