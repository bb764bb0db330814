/*
 * Copies a script character by character and inserts an assignment of the current line number
 * where a statement can begin. A mode tells code from comments, strings, templates and regular
 * expressions, and line feeds are counted in all of them. In code, a stack of open brackets and a
 * memory of the last significant token decide whether a slash starts a regular expression, whether
 * a brace opens a block and whether a line starts a statement. Those decisions read the memory of
 * the token before, so each must be made before significant() overwrites it.
 */
#include "ScriptLineMarks.h"
#include <QList>
#include <QStringList>

namespace help {
namespace {

bool startsWord(QChar c) { return c.isLetter() || c == u'_' || c == u'$'; }
bool inWord(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// What an open "(", "[", "{" or "${" is: only inside a block may a statement start.
enum class Opener { Paren, SwitchParen, Bracket, Block, Brace, TemplateExpression };

// One left-to-right pass that knows strings, comments, template literals and regular
// expressions well enough to put marks only between statements.
class LineMarker {
public:
    LineMarker(const QString& source, const QString& variable) : in_(source), variable_(variable) {}

    QString marked() {
        // No line feed comes before the first line, so copy() would not mark it.
        markLineStart();
        while (at_ < in_.size()) {
            const QChar c = in_.at(at_);
            switch (mode_) {
            case Mode::Code:
                code(c);
                break;
            case Mode::LineComment:
                // Back to code before the line feed is copied, so that copy() can mark the line
                // that follows.
                if (c == u'\n') mode_ = Mode::Code;
                copy();
                break;
            case Mode::BlockComment:
                // The star is copied here and the slash below, so the slash is not read as the
                // start of something new.
                if (c == u'*' && next() == u'/') {
                    copy();
                    mode_ = Mode::Code;
                }
                copy();
                break;
            case Mode::String:
                // The escaped character is copied along with its backslash, so \" does not end the
                // string. An escaped line feed keeps the string open: the line is counted but gets
                // no mark.
                if (c == u'\\') copy();
                else if (c == quote_ || c == u'\n') endValue();
                copy();
                break;
            case Mode::Template:
                templateLiteral(c);
                break;
            case Mode::Regex:
                // A slash inside a character class does not end the expression: in /[/]/ the last
                // one does.
                if (c == u'\\') copy();
                else if (c == u'[') regexClass_ = true;
                else if (c == u']') regexClass_ = false;
                else if ((c == u'/' && !regexClass_) || c == u'\n') endValue();
                copy();
                break;
            }
        }
        return out_;
    }

private:
    enum class Mode { Code, LineComment, BlockComment, String, Template, Regex };

    QChar next() const { return at_ + 1 < in_.size() ? in_.at(at_ + 1) : QChar(); }

    void copy() {
        // Needed when the script ends in a backslash: the second copy() of an escape then finds
        // nothing left.
        if (at_ >= in_.size()) return;
        const QChar c = in_.at(at_++);
        out_ += c;
        if (c != u'\n') return;
        // Counted before marking, so the mark carries the number of the line about to start. In
        // other modes no mark is made, since it would become part of the string, template or
        // comment.
        ++line_;
        if (mode_ == Mode::Code) markLineStart();
    }

    void code(QChar c) {
        if (c.isSpace()) return copy();
        if (c == u'/' && next() == u'/') {
            mode_ = Mode::LineComment;
            return copy();
        }
        if (c == u'/' && next() == u'*') {
            mode_ = Mode::BlockComment;
            copy();
            return copy();
        }
        if (c == u'/' && regexMayStart()) {
            mode_ = Mode::Regex;
            regexClass_ = false;
            return copy();
        }
        if (c == u'"' || c == u'\'') {
            mode_ = Mode::String;
            quote_ = c;
            return copy();
        }
        if (c == u'`') {
            mode_ = Mode::Template;
            return copy();
        }
        if (inWord(c)) return word();
        if (c == u'=' && next() == u'>') {
            significant(u'>');
            // Set after significant(), which clears it. A "{" straight after "=>" is then taken as
            // a function body.
            arrow_ = true;
            copy();
            return copy();
        }
        switch (c.unicode()) {
        case u'(':
            // previousWord_ still holds the word before the parenthesis. Remembering "switch"
            // matters at the ")": the "{" after it becomes a Brace, because a mark before the
            // first "case" would not compile. Lines directly in a switch body therefore get no
            // marks, while blocks nested in it do.
            openers_ << (previousWord_ == QLatin1String("switch") ? Opener::SwitchParen : Opener::Paren);
            break;
        case u'[':
            openers_ << Opener::Bracket;
            break;
        case u')':
        case u']':
            closed_ = openers_.isEmpty() ? Opener::Paren : openers_.takeLast();
            break;
        case u'{': {
            // Decided before significant(c) replaces the previous token. The opener is pushed
            // before the copy, so a line feed after the brace already sees the new level.
            const bool block = blockMayStart();
            openers_ << (block ? Opener::Block : Opener::Brace);
            significant(c);
            copy();
            if (block) markBlockStart();
            return;
        }
        case u'}':
            // Braces opened inside the expression lie above it on the stack, so this matches the
            // "}" that ends "${" and the template text resumes.
            if (!openers_.isEmpty() && openers_.last() == Opener::TemplateExpression) {
                openers_.removeLast();
                mode_ = Mode::Template;
                return copy();
            }
            closed_ = openers_.isEmpty() ? Opener::Brace : openers_.takeLast();
            break;
        default:
            break;
        }
        significant(c);
        copy();
    }

    void templateLiteral(QChar c) {
        if (c == u'\\') {
            copy();
        } else if (c == u'`') {
            endValue();
        } else if (c == u'$' && next() == u'{') {
            copy();
            // The expression is scanned as code, but this opener keeps statement marks out of it.
            // Recording "{" lets a regular expression come first in it.
            openers_ << Opener::TemplateExpression;
            mode_ = Mode::Code;
            significant(u'{');
        }
        copy();
    }

    void word() {
        const qsizetype start = at_;
        while (at_ < in_.size() && inWord(in_.at(at_))) out_ += in_.at(at_++);
        significant(u'a');
        // Must follow significant(), which clears the word. Numbers come through here too, since
        // inWord accepts digits.
        previousWord_ = in_.mid(start, at_ - start);
    }

    // A string, template or regular expression has ended: what follows it is an operator.
    void endValue() {
        mode_ = Mode::Code;
        significant(u'a');
    }

    void significant(QChar c) {
        previous_ = c;
        previousWord_.clear();
        arrow_ = false;
    }

    bool atStatementLevel() const { return openers_.isEmpty() || openers_.last() == Opener::Block; }

    // Tells a regular expression from a division by what precedes the slash: "return /x/" starts
    // one, while "a / b" and "(a) / b" divide. After "=", "(" or at the start of the script it is
    // an expression.
    bool regexMayStart() const {
        static const QStringList operatorWords{"return", "typeof", "case", "do", "else", "in", "of", "new",
                                               "delete", "void", "throw", "instanceof", "yield", "await"};
        if (!previousWord_.isEmpty()) return operatorWords.contains(previousWord_);
        return previous_.isNull() || !QStringLiteral(")]}a").contains(previous_);
    }

    bool blockMayStart() const {
        static const QStringList blockWords{"else", "do", "try", "finally", "catch"};
        if (arrow_ || blockWords.contains(previousWord_)) return true;
        // After ")" the brace is a body, as in "if (a) {" or "function f() {", unless the
        // parenthesis belonged to a switch. In "x = {" the previous token is "=", so the tests
        // below make it a Brace.
        if (previous_ == u')') return closed_ == Opener::Paren;
        if (!atStatementLevel()) return false;
        return previous_.isNull() || previous_ == u';' || previous_ == u'{'
            || (previous_ == u'}' && closed_ == Opener::Block);
    }

    // At the start of a line: a mark when a statement begins here, not one that continues
    // the last ("else", "catch", the "while" of a "do") or a label of a "switch".
    void markLineStart() {
        static const QStringList continuing{"else", "catch", "finally", "case", "default"};
        if (!atStatementLevel()) return;
        // In "if (a)" with "b();" on the next line the previous token is ")", and a mark would
        // become the body of the if in place of b(). A line after a statement without a semicolon
        // gets no mark either.
        if (!previous_.isNull() && previous_ != u';' && previous_ != u'{' && previous_ != u'}') return;
        qsizetype first = at_;
        while (first < in_.size() && (in_.at(first) == u' ' || in_.at(first) == u'\t' || in_.at(first) == u'\r')) ++first;
        if (first >= in_.size() || !startsWord(in_.at(first))) return;
        qsizetype end = first;
        while (end < in_.size() && inWord(in_.at(end))) ++end;
        const QString firstWord = in_.mid(first, end - first);
        // A "while" after "}" may close a "do", where a mark would break the loop, so an ordinary
        // loop in that place goes unmarked too.
        if (continuing.contains(firstWord) || (firstWord == QLatin1String("while") && previous_ == u'}')) return;
        mark();
    }

    // Just inside a block's "{", unless a directive such as "use strict" opens it.
    void markBlockStart() {
        qsizetype first = at_;
        while (first < in_.size() && in_.at(first).isSpace()) ++first;
        // A directive counts only as the first statement of a function body; a mark before it
        // would turn it into a plain string.
        if (first < in_.size() && (in_.at(first) == u'"' || in_.at(first) == u'\'')) return;
        mark();
    }

    void mark() { out_ += QStringLiteral("%1=%2;").arg(variable_).arg(line_); }

    // Both are references, so source and variable must outlive the marker; withLineMarks uses it
    // within a single expression.
    const QString& in_;
    const QString& variable_;
    QString out_;
    qsizetype at_ = 0;
    int line_ = 1;
    Mode mode_ = Mode::Code;
    QChar quote_;
    bool regexClass_ = false;
    QList<Opener> openers_;
    Opener closed_ = Opener::Paren;  // the opener that the last ")", "]" or "}" closed
    QChar previous_;                 // the last significant character; 'a' for a word or a value
    QString previousWord_;           // the last significant token, when it was a word
    bool arrow_ = false;             // the last significant token was "=>"
};

}  // namespace

QString withLineMarks(const QString& source, const QString& variable) {
    return LineMarker(source, variable).marked();
}

}  // namespace help
