#pragma once
// The dialogs of the client-side image maps: the map's name, the Netscape area (a rectangle of four
// numbers), the Microsoft area of a chosen shape, and the three coordinate dialogs that its "Enter
// Coords" button opens for that shape.
#include "dialogs/UrlField.h"
#include "platform/Dialog.h"

class CMapDlg : public CDialog {
public:
    CMapDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strName;
};

// A rectangle's four numbers, which the Netscape area and the rectangle dialog ask for.
struct CRectangleFields {
    CString m_strBottom;
    CString m_strLeft;
    CString m_strRight;
    CString m_strTop;
    // "left,top,right,bottom"
    CString Coords() const;
};

class CAreaNetscapeDlg : public CDialog, public CRectangleFields {
public:
    CAreaNetscapeDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_url;
    CString m_strHref;
    BOOL m_bNoHref = FALSE;
    CString m_strTarget;
};

class CAreaMicrosoftDlg : public CDialog {
public:
    CAreaMicrosoftDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // "Enter Coords": the coordinate dialog of the shape shown in the shape list.
    void OnEnterCoords();

    CUrlField m_url;
    CString m_strHref;
    BOOL m_bNoHref = FALSE;
    CString m_strShape;
    CString m_strCoords;

private:
    // Runs a coordinate dialog; its OK replaces the text of the Coords edit, its Cancel leaves it.
    template <class CoordsDlg> void EnterCoords();
};

class CRectangleCoordsDlg : public CDialog, public CRectangleFields {
public:
    CRectangleCoordsDlg();
    void DoDataExchange(CDataExchange* pDX) override;
};

class CCircleCoordsDlg : public CDialog {
public:
    CCircleCoordsDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    CString Coords() const;

    CString m_strCentreX;
    CString m_strCentreY;
    CString m_strRadius;
};

class CPolygonCoordsDlg : public CDialog {
public:
    CPolygonCoordsDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    CString Coords() const { return m_strCoords; }

    CString m_strCoords;
};
