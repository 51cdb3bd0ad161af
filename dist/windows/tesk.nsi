; The Windows installer: tesk.exe with a Start-menu shortcut, an entry in
; "Apps & features" and an uninstaller that leaves nothing behind.
; Per machine, into Program Files, when run with an administrator's rights;
; per user, into the user's own programs folder, otherwise or with
; /CurrentUser. /S installs and uninstalls silently.
;
; makensis -DVERSION=1.00 -DVERSION_QUAD=1.0.0.0 -DPUBLISHER=... -DAPP_ID=... -DSUMMARY=...
;          -DEXE=tesk.exe -DLICENSE=LICENSE -DICON=tesk.ico -DOUTFILE=setup.exe tesk.nsi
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

; The "Apps & features" entry, under the root key ROOT (HKLM or HKCU);
; $0 holds the size in KiB.
!macro WriteEntry ROOT
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tesk.exe,0"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoRepair" 1
!macroend

Var PerMachine

; Per machine where the machine-wide part of the registry can be written,
; which takes an administrator's rights; per user otherwise, or when asked.
Function .onInit
    StrCpy $PerMachine 0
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
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Tesk"
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=tesk.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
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
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $PerMachine == 1
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
