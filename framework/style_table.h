#pragma once
// The built-in style table: style id -> style-sheet snippet, picture path or
// colour name. Filled once, on first use, and only read afterwards; GUI
// thread only.
//
// Pictures that live beside the executable ("res/...") come back as absolute
// paths under CCommonUtil::GetModulePath(), also inside url(...) of a style
// sheet, so they never depend on the working folder. Every other text is
// returned as stored, tokens such as "$pic$" included.

#include <QMap>
#include <QString>

class QColor;
class QIcon;

class StyleTable
{
public:
    static StyleTable* GetInstance();
    // Deletes the table; the next GetInstance() builds a new one.
    static void ReleaseInstance();

    // The text of the id, or an empty string for an id without entry
    // (658 is such an id: "no picture").
    QString GetStyle(int id) const;
    // The text of the id read as a colour; invalid when the id has no entry
    // or its text is no colour name.
    QColor GetColor(int id) const;
    // An icon over the text of the id as a file name; null for an id
    // without entry.
    QIcon GetIcon(int id) const;
    // The style of a module button by its index 0..22. Index 0 gives an
    // empty string; 20, a negative index or one above 22 is logged and gives
    // an empty string.
    QString GetModelBtnStyle(int index) const;

private:
    StyleTable();
    ~StyleTable();
    StyleTable(const StyleTable&) = delete;
    StyleTable& operator=(const StyleTable&) = delete;

    void InitStyles();

    QMap<int, QString> m_mapStyle;

    static StyleTable* s_pInstance;
};
