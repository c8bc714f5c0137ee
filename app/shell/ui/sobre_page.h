#pragma once

#include "kit/scaffold_app.h"

class QLabel;
class TapTarget;

// About: thanks, the invitation to a donation (tapping it copies the maker's
// payment key) and the conversation with the developer.
class SobrePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit SobrePage(QWidget* parent = nullptr);

    TapTarget* donationArea() const { return m_donation; }
    TapTarget* contactBar() const { return m_contact; }

    // The message the conversation with the developer starts with.
    static QString mensagemWhatsApp();

private:
    void copyPixKey();
    void retranslate();

    QLabel* m_gostando;
    QLabel* m_querMais;
    TapTarget* m_donation;
    QLabel* m_pagarCafe;
    TapTarget* m_contact;
    QLabel* m_fale;
    QLabel* m_nome;
    QLabel* m_profissao;
};
