#pragma once
// The dialogs of the client-side image maps: the map's name, the Netscape area (a rectangle of four
// numbers), the Microsoft area of a chosen shape, and the three coordinate dialogs that its "Enter
// Coords" button opens for that shape.
#include "builders/FieldTable.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/ImageMaps.h"
#include "platform/Dialog.h"

class CMapDlg : public CDialog, public IDD_MAP::Values {
public:
    CMapDlg() : CDialog(IDD_MAP::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CMapDlg>> Fields();
};

// A rectangle's four numbers, which the Netscape area and the rectangle dialog ask for.
struct CRectangleFields {
    CString m_strBottom;
    CString m_strLeft;
    CString m_strRight;
    CString m_strTop;
    // "left,top,right,bottom"
    CString Coords() const;
    // The reverse: the edges from the attribute's list (missing ones empty).
    bool ReadCoords(const TagAttribute* pAttribute);
};

// What both area dialogs ask for besides the coordinates: the link target's field (combo 1036 with the
// URL history and Browse for a page, empty or at most 1024 characters); the target and "No HTML
// Reference" are each template's members.
class CAreaDlg : public CDialog {
public:
    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::MaxChars};

protected:
    using CDialog::CDialog;
};

class CAreaNetscapeDlg : public CAreaDlg, public CRectangleFields, public IDD_AREA_NETSCAPE::Values {
public:
    CAreaNetscapeDlg() : CAreaDlg(IDD_AREA_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CAreaNetscapeDlg>> Fields();
};

class CAreaMicrosoftDlg : public CAreaDlg, public IDD_AREA_MICROSOFT::Values {
public:
    CAreaMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CAreaMicrosoftDlg>> Fields();
    // "Enter Coords": the coordinate dialog of the shape shown in the shape list.
    void OnEnterCoords();

private:
    // Runs a coordinate dialog; its OK replaces the text of the Coords edit, its Cancel leaves it.
    template <class CoordsDlg> void EnterCoords();
};

class CRectangleCoordsDlg : public CDialog, public CRectangleFields {
public:
    CRectangleCoordsDlg() : CDialog(IDD_RECTANGLE_COORDS::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CRectangleCoordsDlg>> Fields();
};

class CCircleCoordsDlg : public CDialog, public IDD_CIRCLE_COORDS::Values {
public:
    CCircleCoordsDlg() : CDialog(IDD_CIRCLE_COORDS::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CCircleCoordsDlg>> Fields();
    CString Coords() const;
};

class CPolygonCoordsDlg : public CDialog, public IDD_POLYGON_COORDS::Values {
public:
    CPolygonCoordsDlg() : CDialog(IDD_POLYGON_COORDS::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CPolygonCoordsDlg>> Fields();
    CString Coords() const { return m_strCoords; }
};
