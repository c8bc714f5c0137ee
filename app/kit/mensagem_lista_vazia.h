#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// What a list page shows instead of an empty list: the message and, when the
// page can add, the line "Tap (+) to add" that runs the add action.
class MensagemListaVazia : public QWidget {
    Q_OBJECT
public:
    MensagemListaVazia(const QString& mensagem, std::function<void()> onTap = {}, bool compacto = false,
                       QWidget* parent = nullptr);

    QString mensagem() const;
    void setMensagem(const QString& mensagem);
    // The tappable invitation line (null without onTap).
    QWidget* invitation() const { return m_invitation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void restyle();

    QLabel* m_message;
    QWidget* m_spacer = nullptr;
    QWidget* m_invitation = nullptr;
    QLabel* m_tapText = nullptr;
    QLabel* m_addText = nullptr;
    std::function<void()> m_onTap;
    bool m_compacto;
};
