; The Windows installer: tesk.exe with a Start-menu shortcut, an entry in
; "Apps & features" and an uninstaller that leaves nothing behind.
; Per machine, into Program Files, when run with an administrator's rights;
; per user, into the user's own programs folder, otherwise or with
; /CurrentUser. /S installs and uninstalls silently.
;
; makensis -DVERSION=1.00 -DVERSION_QUAD=1.0.0.0 -DPUBLISHER=... -DAPP_ID=... -DSUMMARY=...
;          -DEXE=tesk.exe -DLICENSE=LICENSE -DNOTICES=NOTICES.txt -DICON=tesk.ico
;          -DOUTFILE=setup.exe tesk.nsi
; (dist/windows/CMakeLists.txt passes the project's values.)

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The installed files take the time of installing: the installer carries
; no time stamp of the build, and two builds give the same bytes.
SetDateSave off
ManifestSupportedOS Win10
ManifestDPIAware true
RequestExecutionLevel highest

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define NAME "Тескова таблица"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tesk"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION}: setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
; What is built into the program, under whose licences: shown, not agreed to.
!define MUI_PAGE_HEADER_TEXT "$(NoticesHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(NoticesSubheader)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(NoticesTop)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM " "
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tesk.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the system's language where it is one of these,
; English otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Bulgarian"

LangString ProgramDescription ${LANG_ENGLISH} "${SUMMARY}"
LangString ProgramDescription ${LANG_BULGARIAN} "Справочник на химичните елементи"
LangString NoticesHeader ${LANG_ENGLISH} "Notices"
LangString NoticesHeader ${LANG_BULGARIAN} "Бележки"
LangString NoticesSubheader ${LANG_ENGLISH} "What is built into the program, and under which licences."
LangString NoticesSubheader ${LANG_BULGARIAN} "Какво е вградено в програмата и под какви лицензи."
LangString NoticesTop ${LANG_ENGLISH} "The faces and Qt's code in the program keep their own licences:"
LangString NoticesTop ${LANG_BULGARIAN} "Шрифтовете и кодът на Qt в програмата запазват своите лицензи:"

; The "Apps & features" entry, under the root key ROOT (HKLM or HKCU);
; $0 holds the size in KiB.
!macro WriteEntry ROOT
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tesk.exe,0"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "CreatedFolder" "$Created"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoRepair" 1
!macroend

Var PerMachine
Var Created ; the outermost folder the installation makes, or ""

; Per machine where the machine-wide part of the registry can be written,
; which takes an administrator's rights; per user otherwise, or when asked.
; A folder given with /D stands in either case.
Function .onInit
    StrCpy $PerMachine 0
    ; NSIS sets $INSTDIR from /D before this runs, from InstallDir otherwise.
    StrCpy $2 0
    ${If} $INSTDIR == "$PROGRAMFILES64\Tesk"
        StrCpy $2 1
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${If} ${Errors}
        ; A key of our own, written and removed at once: nothing is left
        ; behind if the user then cancels.
        ClearErrors
        WriteRegStr HKLM "Software\${APP_ID}" "Probe" "1"
        ${IfNot} ${Errors}
            StrCpy $PerMachine 1
            DeleteRegKey HKLM "Software\${APP_ID}"
        ${EndIf}
    ${EndIf}
    ${If} $PerMachine == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
        ${If} $2 == 1
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Tesk"
        ${EndIf}
    ${EndIf}
FunctionEnd

; $Created: the outermost of the folders around $INSTDIR that do not exist
; yet, which the installation makes and its removal removes again when
; empty.
Function FindCreated
    StrCpy $Created ""
    StrCpy $3 $INSTDIR
    ${DoUntil} ${FileExists} "$3\*.*"
        StrCpy $Created $3
        ${GetParent} $3 $3
        ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
    ${Loop}
FunctionEnd

Section
    Call FindCreated
    SetOutPath "$INSTDIR"
    File "/oname=tesk.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    File "/oname=NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tesk.exe" "" "$INSTDIR\tesk.exe" 0 \
        SW_SHOWNORMAL "" "$(ProgramDescription)"
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${If} $PerMachine == 1
        !insertmacro WriteEntry HKLM
    ${Else}
        !insertmacro WriteEntry HKCU
    ${EndIf}
SectionEnd

; Per machine where the machine-wide entry names this folder.
Function un.onInit
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
        StrCpy $PerMachine 1
    ${Else}
        SetShellVarContext current
        StrCpy $PerMachine 0
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\tesk.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\NOTICES.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $PerMachine == 1
        ReadRegStr $Created HKLM "${UNINSTALL_KEY}" "CreatedFolder"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        ReadRegStr $Created HKCU "${UNINSTALL_KEY}" "CreatedFolder"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    ; The folders the installation made around $INSTDIR, where empty.
    ${If} $Created != ""
        StrCpy $3 $INSTDIR
        ${Do}
            ${IfThen} $3 == $Created ${|} ${ExitDo} ${|}
            ${GetParent} $3 $3
            ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
            RMDir $3
        ${Loop}
    ${EndIf}
SectionEnd
