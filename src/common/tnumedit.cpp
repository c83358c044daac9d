/*
 * A line edit for numbers whose text is the only store of the value: Value parses it at each call
 * and setValue writes it back with the set decimals. A typed character runs through a chain of
 * filters that may change or empty it, and what is left goes to QLineEdit. From focus entry until
 * an accepted exit, editando is true and the plain text shows; otherwise paintEvent draws the
 * formatted value, with thousand separators if asked for.
 */
#include "common/tnumedit.h"

#include "common/caracteredatecla.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"
#include "platform/ui/interacao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

QChar separadorAtual()
{
    return FormatSettings::atual()->DecimalSeparator;
}

// ASCII only; QChar::isDigit would also take the digits of other scripts.
bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool teclaPermitida(QChar tecla)
{
    // The control characters are Ctrl+C, Backspace, Ctrl+V and Ctrl+X.
    static const QString permitidas = QStringLiteral("\x03\x08\x16\x18,-.0123456789");
    return permitidas.contains(tecla) || tecla == separadorAtual();
}

} // namespace

// setDecimals also writes the first text: the empty box reads as 0 and becomes, with two decimals,
// 0,00.
TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    aplicaAlinhamento();
    setDecimals(FDecimals);
}

// Skips whatever is not a digit or the first decimal separator. With a comma as separator,
// -1.234,5 is gathered as 01234.5 and gives -1234.5. The leading 0 makes an empty text or a lone
// minus read as 0.
double TNumEdit::leValor(const QString &texto)
{
    const QChar separador = separadorAtual();
    QString numero = QStringLiteral("0");
    bool temSeparador = false;
    for (const QChar c : texto) {
        if (ehDigito(c)) {
            numero += c;
        } else if (c == separador && !temSeparador) {
            numero += QLatin1Char('.');
            temSeparador = true;
        }
    }
    double valor = numero.toDouble();
    if (numero != QLatin1StringView("0") && texto.startsWith(QLatin1Char('-')))
        valor = -valor;
    return valor == 0 ? 0.0 : valor; // no negative zero
}

// The minus comes off before grouping and goes back at the end unless SoZeros holds for the
// rounded digits. With separators and two decimals, -1234.5 goes through 1234.50 to -1.234,50.
QString TNumEdit::formataValor(double valor, int casas, bool separaMilhares)
{
    QString texto = QString::number(valor == 0 ? 0.0 : valor, 'f', casas);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    const auto formato = FormatSettings::atual();
    if (separaMilhares)
        inteiro = AgrupaMilhares(inteiro, formato->ThousandSeparator);
    QString resultado = inteiro;
    if (casas > 0)
        resultado += formato->DecimalSeparator + fracao;
    return negativo && !SoZeros(texto) ? QLatin1Char('-') + resultado : resultado;
}

double TNumEdit::Value() const
{
    return leValor(text());
}

void TNumEdit::setValue(double valor)
{
    setText(formataValor(valor, FDecimals, false));
    if (editando)
        selectAll();
    update();
}

// The value is rewritten under the new count: going from 2 to 1 turns 1,27 into 1,3, and going
// back gives 1,30.
void TNumEdit::setDecimals(int casas)
{
    const double valor = Value();
    FDecimals = qBound(0, casas, 255);
    setValue(valor);
}

void TNumEdit::setAlignment(TAlignment alinhamento)
{
    if (alinhamento == FAlignment)
        return;
    FAlignment = alinhamento;
    aplicaAlinhamento();
    if (editando)
        selectAll();
}

void TNumEdit::aplicaAlinhamento()
{
    Qt::Alignment horizontal = Qt::AlignRight;
    if (FAlignment == TAlignment::taLeftJustify)
        horizontal = Qt::AlignLeft;
    else if (FAlignment == TAlignment::taCenter)
        horizontal = Qt::AlignHCenter;
    // Qualified because this class's own setAlignment hides QLineEdit's.
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

void TNumEdit::setShowSeparator(bool mostra)
{
    if (mostra == FShowSeparator)
        return;
    FShowSeparator = mostra;
    update();
}

QString TNumEdit::TextoExibido() const
{
    return editando ? text() : formataValor(Value(), FDecimals, FShowSeparator);
}

void TNumEdit::reescreveTexto()
{
    setValue(Value());
}

// Also true for an empty text; in both cases the next character starts a new number.
bool TNumEdit::tudoSelecionado() const
{
    return selectedText().size() == text().size();
}

// selectionStart is -1 without a selection, hence the cursor.
int TNumEdit::inicioSelecao() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

// Both limits at 0 mean no limits; a single 0 is a real one. The ends are included.
bool TNumEdit::dentroDaFaixa() const
{
    if (FMaxValue == 0 && FMinValue == 0)
        return true;
    const double valor = Value();
    return FMinValue <= valor && valor <= FMaxValue;
}

void TNumEdit::keyPressEvent(QKeyEvent *evento)
{
    const QChar original = caractereDaTecla(*evento);
    if (original.isNull()) {
        // Keys that type nothing (arrows, Home, Delete) are the edit's own business.
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // Order matters: filtra turns comma and point into the current separator, which
    // separadorDecimal and casasDecimais then look for. An emptied key passes through the later
    // steps untouched, and accept keeps it from reaching the parent.
    QChar tecla = original;
    emit OnKeyPress(tecla);
    filtra(tecla);
    trocaSinal(tecla);
    separadorDecimal(tecla);
    casasDecimais(tecla);
    evento->accept();
    if (!tecla.isNull())
        entrega(*evento, tecla, original);
}

void TNumEdit::filtra(QChar &tecla)
{
    if (tecla.isNull())
        return;
    if (tecla == QLatin1Char(',') || tecla == QLatin1Char('.'))
        tecla = separadorAtual();
    const bool permitida = teclaPermitida(tecla);
    // Nothing may be typed in front of the minus sign.
    const bool diantedoSinal = Value() < 0 && inicioSelecao() == 0 && !hasSelectedText() && tecla != QLatin1Char('-');
    const bool separadorSemCasas = tecla == separadorAtual() && FDecimals == 0;
    if (!permitida || diantedoSinal || separadorSemCasas) {
        Beep();
        tecla = QChar();
    }
}

// Minus flips the sign wherever the cursor stands: 12 with the cursor at 1 becomes -12 with it at
// 2. At zero the key is dropped; over a fully selected text it passes and begins a negative
// number.
void TNumEdit::trocaSinal(QChar &tecla)
{
    if (tecla != QLatin1Char('-') || tudoSelecionado())
        return;
    const double valor = Value();
    QString texto = text();
    const int posicao = inicioSelecao();
    const qsizetype antes = texto.size();
    if (valor > 0)
        texto.prepend(QLatin1Char('-'));
    else if (valor < 0)
        texto.remove(0, 1);
    if (valor != 0) {
        setText(texto);
        setCursorPosition(qMax(0, posicao + int(texto.size() - antes)));
    }
    tecla = QChar();
}

void TNumEdit::separadorDecimal(QChar &tecla)
{
    const QChar separador = separadorAtual();
    if (tecla != separador)
        return;
    const QString texto = text();
    // A second separator is not typed but jumps behind the first: in 12,50 the cursor goes to 3.
    if (texto.contains(separador) && !tudoSelecionado()) {
        setCursorPosition(int(texto.indexOf(separador)) + 1);
        tecla = QChar();
        return;
    }
    const int posicao = inicioSelecao();
    // Cut what would stand behind the new separator beyond the decimals allowed.
    if (!tudoSelecionado() && texto.size() - posicao > FDecimals) {
        // With two decimals and the cursor after the 1 of 12345, the text is cut to 123 and the
        // separator then makes it 1,23.
        setText(texto.left(posicao + FDecimals));
        setCursorPosition(posicao);
    }
}

// Acts only behind the separator once the decimals are full. With two decimals and the cursor
// right after the comma of 1,25, typing 7 cuts the text to 1,2 and gives 1,72. At the very end
// only Backspace passes.
void TNumEdit::casasDecimais(QChar &tecla)
{
    if (tecla.isNull() || hasSelectedText())
        return;
    const QString texto = text();
    const qsizetype separador = texto.indexOf(separadorAtual());
    const int posicao = cursorPosition();
    if (separador < 0 || posicao <= separador || texto.size() - separador - 1 < FDecimals)
        return;
    if (posicao < texto.size()) {
        // A digit typed inside a full decimal part pushes the last decimal out.
        if (ehDigito(tecla)) {
            setText(texto.left(texto.size() - 1));
            setCursorPosition(posicao);
        }
        return;
    }
    if (tecla != QChar(8)) {
        Beep();
        tecla = QChar();
    }
}

// The box does not scroll: a character that would not fit is not typed.
bool TNumEdit::cabe(QChar tecla) const
{
    if (tecla.unicode() < 32)
        return true; // Backspace and the clipboard keys
    QString novo = text();
    if (hasSelectedText())
        novo.replace(selectionStart(), selectedText().size(), tecla);
    else
        novo.insert(cursorPosition(), tecla);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).marginsRemoved(textMargins());
    const int margemInterna = 2; // QLineEdit's own, on each side
    return fontMetrics().horizontalAdvance(novo) <= area.width() - 2 * margemInterna;
}

// An unchanged key keeps its own event, modifiers included, which Ctrl+C needs. A changed one,
// such as a point turned into a comma, needs a new event carrying the new character.
void TNumEdit::entrega(QKeyEvent &evento, QChar tecla, QChar original)
{
    if (!cabe(tecla))
        return;
    if (tecla == original) {
        QLineEdit::keyPressEvent(&evento);
        return;
    }
    QKeyEvent trocada(QEvent::KeyPress, tecla.toUpper().unicode(), Qt::NoModifier, QString(tecla));
    QLineEdit::keyPressEvent(&trocada);
}

void TNumEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (editando)
        return; // back from another window, or kept after a refused exit
    // Set before the rewrite, so a typed 1,5 becomes 1,50 for editing; selecting last also covers
    // a text changed by an OnEnter handler.
    editando = true;
    focoPeloMouse = evento->reason() == Qt::MouseFocusReason;
    reescreveTexto();
    emit OnEnter();
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *evento)
{
    const Qt::FocusReason razao = evento->reason();
    // Another window or a popup menu taking the focus does not end the editing, so no range check
    // or OnExit.
    if (!editando || razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(evento);
        return;
    }
    if (dentroDaFaixa()) {
        editando = false;
        QLineEdit::focusOutEvent(evento);
        update();
        emit OnExit();
        return;
    }
    // A connected handler replaces the beep. editando stays true, so the returning focus does not
    // emit OnEnter again.
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        emit OnOutOfRange();
    else
        Beep();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

// The press follows the focus entry and would undo its selection, so the click that brings the
// focus selects everything again; the next click places the cursor.
void TNumEdit::mousePressEvent(QMouseEvent *evento)
{
    const bool selecionaTudo = focoPeloMouse || !hasFocus();
    focoPeloMouse = false;
    QLineEdit::mousePressEvent(evento);
    if (selecionaTudo)
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent *evento)
{
    if (editando) {
        QLineEdit::paintEvent(evento);
        return;
    }
    // The stored text has no thousand separators, so the frame and the formatted text are drawn
    // here instead.
    QPainter pintor(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    // The edit's own text margins (2 pixels across, 1 down) inside the style's content area.
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    pintor.setFont(font());
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pintor.setClipRect(area);
    pintor.drawText(area, int(QLineEdit::alignment()), TextoExibido());
}
