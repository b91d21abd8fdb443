#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QTableView;
class QWidget;

// Every text a user can meet, gathered where it shows: the texts of a
// window's visible controls (captions, titles, tool tips, accessible names
// and descriptions, grid headers and cells, list entries, the prompts of
// boxes), of menus, of message boxes and of printed PDF files. Each control
// whose text is wider or taller than the room it has is noted as cut.
class ShownTexts final {
public:
    struct Text {
        QString where;
        QString text;
    };

    // `folder` (the program folder) is written as "FOLDER" in every text, so
    // that texts naming files in it read the same in every run.
    explicit ShownTexts(QString folder) : m_folder(std::move(folder)) {}

    void addWindow(const QString& where, QWidget& window);
    void addMenu(const QString& where, const QMenu& menu);
    void addText(const QString& where, const QString& text);
    // Each column of each line of pdftotext's layout.
    void addPdf(const QString& where, const QString& path);

    const QList<Text>& texts() const { return m_texts; }
    // Every distinct text, sorted, each on one line ("\n" written as "\\n"),
    // but those met only at the places `leftOut` names.
    QStringList distinctLines(const QStringList& leftOut = {}) const;
    // "where: text (needs N px of M)" for every control whose text does not fit.
    const QStringList& cut() const { return m_cut; }

private:
    void addWidget(const QString& where, QWidget& widget);
    void addItemView(const QString& where, const QWidget& view);
    void checkFits(const QString& where, QWidget& widget);
    void checkCellWords(const QString& where, const QTableView& table);
    void addCut(const QString& where, const QString& text, int needed, int available);

    QString m_folder;
    QList<Text> m_texts;
    QStringList m_cut;
};
