#!/usr/bin/env python3
"""Writes the sample request documents under tests/data/requests/ and their
index README.md. Run once after changing a sample here; the outputs are
committed and the tests never call this script."""

import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "requests")

NS_ENVELOPE = "http://www.sarvek.example/11"
NS_16 = "http://www.sarvek.example/sarvek/sarvekdatenabholung/v2"

FINGERPRINT = '<Fingerprint name="3f7a09c2e1">bWVpbiBGaW5nZXJhYmRydWNr</Fingerprint>'
# A DER-like byte string, valid Base64; what the stand-in checker says of it
# is up to its --certificate-code.
CERTIFICATE = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAu1SU1LfVLPHCozMxH2Mo"


def idnr(first_ten):
    """Appends the ISO 7064 MOD 11,10 check digit."""
    product = 10
    for digit in first_ten:
        total = (int(digit) + product) % 10
        product = (2 * (total or 10)) % 11
    check = (11 - product) % 10
    return first_ten + str(check)


IDNR = idnr("8609574271")
IDNR_2 = idnr("4711081533")
IDNR_BAD = IDNR[:-1] + str((int(IDNR[-1]) + 1) % 10)


def block(ticket, payload):
    return (
        "    <Nutzdatenblock>\n"
        '      <NutzdatenHeader version="11">\n'
        f"        <NutzdatenTicket>{ticket}</NutzdatenTicket>\n"
        '        <Empfaenger id="F">9198</Empfaenger>\n'
        "        <Hersteller>\n"
        "          <ProduktName>Beispielsoftware</ProduktName>\n"
        "          <ProduktVersion>1.0</ProduktVersion>\n"
        "        </Hersteller>\n"
        "        <DatenLieferant>Beispiel GmbH</DatenLieferant>\n"
        "      </NutzdatenHeader>\n"
        "      <Nutzdaten>\n"
        f"{payload}"
        "      </Nutzdaten>\n"
        "    </Nutzdatenblock>\n"
    )


def payload(version, *children, datenabholung_attrs=None):
    attrs = datenabholung_attrs if datenabholung_attrs is not None else f'version="{version}"'
    ns = f' xmlns="{NS_16}"' if version == "16" else ""
    lines = "".join(f"          {c}\n" for c in children)
    return f"        <Datenabholung{ns} {attrs}>\n{lines}        </Datenabholung>\n"


def document(datenart, blocks, encoding="UTF-8"):
    body = "".join(block(t, p) for t, p in blocks)
    return (
        f'<?xml version="1.0" encoding="{encoding}"?>\n'
        f'<Sarvek xmlns="{NS_ENVELOPE}" version="11">\n'
        "  <TransferHeader>\n"
        f"    <DatenArt>{datenart}</DatenArt>\n"
        "  </TransferHeader>\n"
        "  <DatenTeil>\n"
        f"{body}"
        "  </DatenTeil>\n"
        "</Sarvek>\n"
    )


def one(datenart, version, *children, **kw):
    return document(datenart, [("1", payload(version, *children, **kw))])


ANFRAGE = '<Anfrage einschraenkung="neue" von="20240101" bis="20240630" max="50"/>'
ABHOLUNG_12 = '<Abholung id="4f2a9c81b7"/>'
EMPFANG_12 = '<Empfangsbestaetigung id="4f2a9c81b7"/>'
ETID = "ab123cdefghijkmnpqrstuvwxyz01234"
STATUS_12 = ('<Statusabfrage rolle="empfaenger"><BereitstellungsTickets>'
             "<BereitstellungsTicket>BT0001</BereitstellungsTicket>"
             "<BereitstellungsTicket>BT0002</BereitstellungsTicket>"
             "</BereitstellungsTickets></Statusabfrage>")

# (file, schema version, schema-valid, purpose, text)
SAMPLES = []


def sample(name, version, valid, purpose, text):
    SAMPLES.append((name, version, valid, purpose, text))


# Valid requests, one per section and version.
sample("anfrage_12.xml", "12", True,
       "Anfrage (SarvekVBBescheidDaten) with one Id; passes every check. The README's main-job demo.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT,
           '<Anfrage einschraenkung="neue" von="20240101" bis="20240630" veranlagungsjahr="2023" '
           'bundesland="NW" finanzamt="5117" max="50" geschaeftszeichen="AZ 2024/17">'
           f"<Id>{ETID}</Id></Anfrage>"))
sample("abholung_12.xml", "12", True,
       "Abholung (SarvekVBBescheidDaten) without transmission route; passes every check.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT,
           '<Abholung id="4f2a9c81b7" lieferticket="LT0815" metadaten="true" encoding="UTF-8" '
           'bescheiddatum="20240315"/>'))
sample("empfangsbestaetigung_12.xml", "12", True,
       "Empfangsbestaetigung (SarvekVBBescheidDaten); passes every check.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, EMPFANG_12))
sample("statusabfrage_12.xml", "12", True,
       "Statusabfrage (Datenart Statusabfrage) with two tickets; passes every check.",
       one("Statusabfrage", "12", FINGERPRINT, STATUS_12))
sample("anfrage_16.xml", "16", True,
       "Anfrage of version 16 (Statusabfrage_16); the version-16 mapping sees no section, "
       "so the plugin answers 610001044 (and 10484 unless fingerprints are forbidden).",
       one("Statusabfrage_16", "16", FINGERPRINT, ANFRAGE))
sample("abholung_16.xml", "16", True,
       "Abholung of version 16 with MetaInformationen (Statusabfrage_16); plugin as anfrage_16.xml.",
       one("Statusabfrage_16", "16", FINGERPRINT,
           f'<Abholung id="{ETID}" steuerart="ESt" idnr="{IDNR}" veranlagungsjahr="2023" '
           'bereitstellungsticket="BT0001"><MetaInformationen><Dokumenttyp>Bescheid</Dokumenttyp>'
           "<Bescheiddatum>20240315</Bescheiddatum></MetaInformationen></Abholung>"))
sample("empfangsbestaetigung_16.xml", "16", True,
       "Empfangsbestaetigung of version 16 (Statusabfrage_16); plugin as anfrage_16.xml.",
       one("Statusabfrage_16", "16", FINGERPRINT,
           f'<Empfangsbestaetigung id="4f2a9c81b7" idnr="{IDNR}" veranlagungsjahr="2023"/>'))
sample("statusabfrage_16.xml", "16", True,
       "Statusabfrage of version 16 with BereitstellungsTickets (Statusabfrage_16); "
       "0 with fingerprints forbidden, else 10484 (the version-16 mapping has no Fingerprint).",
       one("Statusabfrage_16", "16", FINGERPRINT,
           '<Statusabfrage rolle="sender"><BereitstellungsTickets>'
           "<BereitstellungsTicket>BT0001</BereitstellungsTicket>"
           "</BereitstellungsTickets></Statusabfrage>"))
sample("statusabfrage_16_bekanntgabe.xml", "16", True,
       "Statusabfrage of version 16 with BekanntgabeVorgangsIds (Statusabfrage_16); plugin as statusabfrage_16.xml.",
       one("Statusabfrage_16", "16", FINGERPRINT,
           '<Statusabfrage rolle="empfaenger"><BekanntgabeVorgangsIds>'
           "<BekanntgabeVorgangsId>BV0001</BekanntgabeVorgangsId>"
           "<BekanntgabeVorgangsId>BV0002</BekanntgabeVorgangsId>"
           "</BekanntgabeVorgangsIds></Statusabfrage>"))
sample("sammel_12.xml", "12", True,
       "Three blocks (SarvekLohnDaten): Anfrage, Abholung, Empfangsbestaetigung; passes every check.",
       document("SarvekLohnDaten", [
           ("1", payload("12", FINGERPRINT, ANFRAGE)),
           ("2", payload("12", FINGERPRINT, ABHOLUNG_12)),
           ("3", payload("12", FINGERPRINT, EMPFANG_12)),
       ]))
sample("pamo_12.xml", "12", True,
       "PaMo (SarvekPaMoDaten), three blocks with valid idnr and veranlagungsjahr in each section; "
       "passes every check.",
       document("SarvekPaMoDaten", [
           ("1", payload("12", FINGERPRINT,
                         f'<Anfrage von="20240101" bis="20240630" idnr="{IDNR}" veranlagungsjahr="2023"/>')),
           ("2", payload("12", FINGERPRINT,
                         f'<Abholung id="4f2a9c81b7" idnr="{IDNR_2}" veranlagungsjahr="2022"/>')),
           ("3", payload("12", FINGERPRINT,
                         f'<Empfangsbestaetigung id="4f2a9c81b7" idnr="{IDNR}" veranlagungsjahr="2021"/>')),
       ]))
sample("iso8859_15_12.xml", "12", True,
       "Anfrage in ISO-8859-15 with umlauts and the euro sign in geschaeftszeichen; passes every check.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT,
           '<Anfrage von="20240101" bis="20240630" geschaeftszeichen="Müller/Größe 5 €"/>'))
sample("abholzertifikat_12.xml", "12", True,
       "Abholung with a Base64 Abholzertifikat (no Fingerprint): the certificate goes to the checker "
       "(reject it with --certificate-code); 10484 unless fingerprints are forbidden.",
       one("SarvekVBBescheidDaten", "12", f"<Abholzertifikat>{CERTIFICATE}</Abholzertifikat>", ABHOLUNG_12))
sample("bloecke_100_12.xml", "12", True,
       "100 Anfrage blocks (SarvekVBBescheidDaten), the most the plugin allows; passes every check.",
       document("SarvekVBBescheidDaten",
                [(str(i), payload("12", FINGERPRINT, ANFRAGE)) for i in range(1, 101)]))
sample("bloecke_101_12.xml", "12", True,
       "101 Anfrage blocks (SarvekVBBescheidDaten): 10488 once, the later steps still run.",
       document("SarvekVBBescheidDaten",
                [(str(i), payload("12", FINGERPRINT, ANFRAGE)) for i in range(1, 102)]))

# Schema-valid requests that fail one check of the plugin.
sample("datum_bis_vor_von_12.xml", "12", True,
       "von after bis: 10483 twice (/Anfrage/Von, then /Anfrage/Bis).",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="20240601" bis="20240101"/>'))
sample("datum_von_zukunft_12.xml", "12", True,
       "von in the future, no bis: 10481 only.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="29990101"/>'))
sample("datum_von_zukunft_nach_bis_12.xml", "12", True,
       "von in the future and after bis: 10481, then 10483 twice.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="29990101" bis="20240101"/>'))
sample("datum_bis_zukunft_12.xml", "12", True,
       "bis in the future: 10482.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="20240101" bis="29991231"/>'))
sample("datum_ungueltig_12.xml", "12", True,
       "von 20230229 (no leap year) and bis 18891231 (before 1890), both allowed by the pattern: "
       "10481 and 10482, no 10483.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="20230229" bis="18891231"/>'))
sample("fingerprint_fehlt_12.xml", "12", True,
       "Three blocks without Fingerprint: 10484 three times (none with fingerprints forbidden).",
       document("SarvekVBBescheidDaten", [(str(i), payload("12", ANFRAGE)) for i in range(1, 4)]))
sample("fingerprint_gemischt_12.xml", "12", True,
       "Block 1 with, block 2 without Fingerprint: 10484 for ticket 2; with fingerprints forbidden "
       "10485 for ticket 1.",
       document("SarvekVBBescheidDaten", [
           ("1", payload("12", FINGERPRINT, ANFRAGE)),
           ("2", payload("12", ANFRAGE)),
       ]))
sample("uebertragungsweg_12.xml", "12", True,
       "Abholung with uebertragungsweg=\"link\": 10489 (/Abholung/Uebertragungsweg).",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Abholung id="4f2a9c81b7" uebertragungsweg="link"/>'))
sample("pamo_idnr_fehlt_12.xml", "12", True,
       "PaMo Anfrage without idnr: 10450 (/Anfrage/IdNr).",
       one("SarvekPaMoDaten", "12", FINGERPRINT, '<Anfrage von="20240101" veranlagungsjahr="2023"/>'))
sample("pamo_idnr_pruefziffer_12.xml", "12", True,
       "PaMo Abholung whose idnr has a wrong check digit: 10450 (/Abholung/IdNr) from the checker.",
       one("SarvekPaMoDaten", "12", FINGERPRINT,
           f'<Abholung id="4f2a9c81b7" idnr="{IDNR_BAD}" veranlagungsjahr="2023"/>'))
sample("pamo_veranlagungsjahr_12.xml", "12", True,
       "PaMo, three blocks: Anfrage without veranlagungsjahr, Abholung 0999, Empfangsbestaetigung "
       "20231 (all gYear): 10451 three times, one per section.",
       document("SarvekPaMoDaten", [
           ("1", payload("12", FINGERPRINT, f'<Anfrage idnr="{IDNR}"/>')),
           ("2", payload("12", FINGERPRINT, f'<Abholung id="4f2a9c81b7" idnr="{IDNR}" veranlagungsjahr="0999"/>')),
           ("3", payload("12", FINGERPRINT,
                         f'<Empfangsbestaetigung id="4f2a9c81b7" idnr="{IDNR}" veranlagungsjahr="20231"/>')),
       ]))
sample("statusabfrage_fehlt_12.xml", "12", True,
       "Datenart Statusabfrage with an Anfrage: 610001044 (\"darf nur fuer Statusabfragen\"), no record.",
       one("Statusabfrage", "12", FINGERPRINT, ANFRAGE))
sample("statusabfrage_falsche_datenart_12.xml", "12", True,
       "Datenart SarvekHXDaten with a Statusabfrage: 610001044 (\"darf nicht fuer Statusabfragen\"), no record.",
       one("SarvekHXDaten", "12", FINGERPRINT, STATUS_12))
sample("abholzertifikat_kein_base64_12.xml", "12", True,
       "Abholzertifikat \"TWFu TWFu\": valid base64Binary for the schema (a blank is allowed), but not "
       "whole groups of four for the plugin's decoder: 610001048 (after 10484, as there is no Fingerprint).",
       one("SarvekVBBescheidDaten", "12", "<Abholzertifikat>TWFu TWFu</Abholzertifikat>", ABHOLUNG_12))

# Schema-invalid requests (xmllint exit 3); the plugin's view with --no-validate.
sample("tickets_doppelt_12.xml", "12", False,
       "Two blocks with ticket 1: breaks the ticket uniqueness; plugin 610001865.",
       document("SarvekVBBescheidDaten", [
           ("1", payload("12", FINGERPRINT, ANFRAGE)),
           ("1", payload("12", FINGERPRINT, EMPFANG_12)),
       ]))
sample("uebertragungsweg_leer_12.xml", "12", False,
       "uebertragungsweg=\"\" is not in the enumeration; plugin still 10489.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Abholung id="4f2a9c81b7" uebertragungsweg=""/>'))
sample("datum_format_12.xml", "12", False,
       "von=\"2024-01-01\" breaks the date pattern; plugin 10481.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, '<Anfrage von="2024-01-01" bis="20240630"/>'))
sample("abholzertifikat_ungueltig_12.xml", "12", False,
       "Abholzertifikat \"TWFuTWF\" is no base64Binary; plugin 610001048 (after 10484).",
       one("SarvekVBBescheidDaten", "12", "<Abholzertifikat>TWFuTWF</Abholzertifikat>", ABHOLUNG_12))
sample("version_falsch_12.xml", "12", False,
       "Datenabholung version=\"16\" inside the version-12 envelope.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, ANFRAGE, datenabholung_attrs='version="16"'))
sample("ticket_fehlt_12.xml", "12", False,
       "NutzdatenHeader without NutzdatenTicket.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT, ANFRAGE).replace(
           "        <NutzdatenTicket>1</NutzdatenTicket>\n", ""))
sample("ohne_abschnitt_12.xml", "12", False,
       "Datenabholung with a Fingerprint and no section.",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT))
sample("fingerprint_und_abholzertifikat_12.xml", "12", False,
       "Fingerprint and Abholzertifikat together (the schema allows one of them).",
       one("SarvekVBBescheidDaten", "12", FINGERPRINT,
           f"<Abholzertifikat>{CERTIFICATE}</Abholzertifikat>", ANFRAGE))
sample("statusabfrage_16_ohne_rolle.xml", "16", False,
       "Version-16 Statusabfrage without the required rolle.",
       one("Statusabfrage_16", "16", FINGERPRINT,
           "<Statusabfrage><BereitstellungsTickets><BereitstellungsTicket>BT0001</BereitstellungsTicket>"
           "</BereitstellungsTickets></Statusabfrage>"))

INDEX_HEAD = """# Sample request documents

Written by `tools/make-request-samples.py` (run it after changing a sample there; the files are
committed). `anfrage_12.xml` is the README's main-job demo.

Column "schema": the envelope that validates the sample (`12`: sarvek11_datenabholung_12_extern.xsd,
`16`: sarvek11_datenabholung_16.xsd). Column "valid": `yes` when the sample is schema-valid
(`xmllint --nonet --schema` exits 0), `no` when it is not (exit 3). The tests read this table.
Plugin outcomes assume the stand-in host's defaults (fingerprints required, certificate checker
answering 0); the identification numbers carry the ISO 7064 MOD 11,10 check digit unless said.

| file | schema | valid | purpose |
|---|---|---|---|
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name, version, valid, purpose, text in SAMPLES:
        encoding = "ISO-8859-15" if "iso8859_15" in name else "UTF-8"
        if encoding != "UTF-8":
            text = text.replace('encoding="UTF-8"?>', f'encoding="{encoding}"?>', 1)
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(text.encode(encoding.lower().replace("iso-", "iso")))
        rows.append(f"| `{name}` | {version} | {'yes' if valid else 'no'} | {purpose} |\n")
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write(INDEX_HEAD + "".join(rows))


if __name__ == "__main__":
    main()
