<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>Quorvane</name>
    <message>
        <source>Export Bets</source>
        <translation>Exportar apuestas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source> Bets</source>
        <translation> apuestas</translation>
    </message>
    <message>
        <source>The bets could not be exported to the file &quot;%1&quot;: %2.</source>
        <translation>No se pudieron exportar las apuestas al archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the PDF document could not be made</source>
        <translation>no se pudo crear el documento PDF</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the bets list cannot be printed.

Do you want to save the bets list as a PDF file instead?</source>
        <translation>Esta computadora no tiene una impresora predeterminada, así que la lista de apuestas no se puede imprimir.

¿Desea guardar la lista de apuestas como archivo PDF?</translation>
    </message>
    <message>
        <source>The bets list could not be printed on the printer &quot;%1&quot;.

Please check that the printer is switched on, connected and accepting print jobs, and try again.</source>
        <translation>No se pudo imprimir la lista de apuestas en la impresora &quot;%1&quot;.

Compruebe que la impresora esté encendida, conectada y aceptando trabajos, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The bets list could not be saved as the PDF file &quot;%1&quot;.</source>
        <translation>No se pudo guardar la lista de apuestas como el archivo PDF &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Bets List as PDF</source>
        <translation>Guardar la lista de apuestas como PDF</translation>
    </message>
    <message>
        <source> Bets List.pdf</source>
        <translation> lista de apuestas.pdf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address, so it cannot be opened.</source>
        <translation>&quot;%1&quot; no es una dirección web, así que no se puede abrir.</translation>
    </message>
    <message>
        <source>The web address &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir la dirección web &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Wheel facts and bet tools</source>
        <translation>Datos de la rueda y herramientas de apuestas</translation>
    </message>
    <message>
        <source>Wheel &amp;Facts</source>
        <translation>&amp;Datos rueda</translation>
    </message>
    <message>
        <source>&amp;Check Bets</source>
        <translation>Compro&amp;bar</translation>
    </message>
    <message>
        <source>&amp;Save Play</source>
        <translation>&amp;Guardar jugada</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Counting the wheel facts of the bets shown...</source>
        <translation>Contando los datos de la rueda de las apuestas mostradas...</translation>
    </message>
    <message>
        <source>Wheel Facts: %1</source>
        <translation>Datos de la rueda: %1</translation>
    </message>
    <message>
        <source>What the bets shown guarantee and what they are worth for one draw, counted exactly over every possible draw, beside as many random Quick Pick bets. No figure here predicts a draw.</source>
        <translation>Lo que garantizan las apuestas mostradas y lo que valen en un sorteo, contado exactamente sobre todos los sorteos posibles, junto a otras tantas apuestas Quick Pick al azar. Ninguna cifra de aquí predice un sorteo.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Check Bets: %1</source>
        <translation>Comprobar apuestas: %1</translation>
    </message>
    <message>
        <source>Type the numbers drawn, one per box, or paste the whole draw into the line below, which is read instead of the boxes when it holds anything (&quot;3-14-22-35-41-50&quot;, &quot;3 14 22 35 41 50&quot; and &quot;3, 14, 22, ...&quot; are all read; the extra ball comes last).</source>
        <translation>Escriba los números sorteados, uno por casilla, o pegue el sorteo completo en la línea de abajo, que se lee en lugar de las casillas cuando tiene algo (&quot;3-14-22-35-41-50&quot;, &quot;3 14 22 35 41 50&quot; y &quot;3, 14, 22, ...&quot; se leen todos; la bola adicional va al final).</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>&amp;Paste the draw:</source>
        <translation>&amp;Pegue el sorteo:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Bets that won or could not be read:</source>
        <translation>Apuestas que ganaron o que no se pudieron leer:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Multiplier (type it)</source>
        <translation>Multiplicador (escríbalo)</translation>
    </message>
    <message>
        <source>The draw cannot be checked: %1.</source>
        <translation>El sorteo no se puede comprobar: %1.</translation>
    </message>
    <message>
        <source>The bets cannot be checked: %1.</source>
        <translation>Las apuestas no se pueden comprobar: %1.</translation>
    </message>
    <message>
        <source>Bet #%1&apos;s multiplier: %2.</source>
        <translation>Multiplicador de la apuesta n.º %1: %2.</translation>
    </message>
    <message>
        <source>Checked against the draw %1.</source>
        <translation>Comprobadas con el sorteo %1.</translation>
    </message>
    <message>
        <source>No bet won a prize in this draw.</source>
        <translation>Ninguna apuesta ganó un premio en este sorteo.</translation>
    </message>
    <message>
        <source>The bets changed after the check, so its result was cleared. Press Check to check them again.</source>
        <translation>Las apuestas cambiaron después de la comprobación, así que se borró su resultado. Pulse Comprobar para comprobarlas de nuevo.</translation>
    </message>
    <message>
        <source>How to Play Texas Lottery  All or Nothing</source>
        <translation>Cómo jugar All or Nothing de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery All or Nothing</source>
        <translation>Cómo jugar All or Nothing de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How To Play Texas Lottery Cash-5</source>
        <translation>Cómo jugar Cash-5 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Cash-5</source>
        <translation>Cómo jugar Cash-5 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How To Play Texas Lottery Daily-4</source>
        <translation>Cómo jugar Daily-4 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Daily-4</source>
        <translation>Cómo jugar Daily-4 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How To Play Texas Lottery Lotto Texas</source>
        <translation>Cómo jugar Lotto Texas de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Lotto Texas</source>
        <translation>Cómo jugar Lotto Texas de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How To Play Texas Lottery Mega Millions</source>
        <translation>Cómo jugar Mega Millions de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Mega Millions</source>
        <translation>Cómo jugar Mega Millions de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to Play Texas Lottery Pick-3</source>
        <translation>Cómo jugar Pick-3 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Pick-3</source>
        <translation>Cómo jugar Pick-3 de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How To Play Texas Lottery Powerball</source>
        <translation>Cómo jugar Powerball de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Powerball</source>
        <translation>Cómo jugar Powerball de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to Play Texas Lottery Two Step</source>
        <translation>Cómo jugar Two Step de la Lotería de Texas</translation>
    </message>
    <message>
        <source>How to play Texas Lottery Two Step</source>
        <translation>Cómo jugar Two Step de la Lotería de Texas</translation>
    </message>
    <message>
        <source>Draw &amp;History</source>
        <translation>&amp;Historial de sorteos</translation>
    </message>
    <message>
        <source>Draw History</source>
        <translation>Historial de sorteos</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Juego:</translation>
    </message>
    <message>
        <source>&amp;Import File...</source>
        <translation>&amp;Importar archivo...</translation>
    </message>
    <message>
        <source>Do&amp;wnload</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Import Results Files</source>
        <translation>Importar archivos de resultados</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos de resultados (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Draws</source>
        <translation>&amp;Sorteos</translation>
    </message>
    <message>
        <source>&amp;Show only draws from</source>
        <translation>&amp;Mostrar solo los sorteos del</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Primera fecha mostrada</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Última fecha mostrada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Showing %1 of the %2 stored draws of %3.</source>
        <translation>Se muestran %1 de los %2 sorteos guardados de %3.</translation>
    </message>
    <message>
        <source>No draws of %1 are stored yet. Use Download, or Import File... with the results file you downloaded from the lottery.</source>
        <translation>Todavía no hay sorteos de %1 guardados. Use Descargar, o Importar archivo... con el archivo de resultados que descargó de la lotería.</translation>
    </message>
    <message>
        <source>&amp;Back-test</source>
        <translation>&amp;Prueba histórica</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltimos</translation>
    </message>
    <message>
        <source>Number of last draws</source>
        <translation>Número de últimos sorteos</translation>
    </message>
    <message>
        <source> draws</source>
        <translation> sorteos</translation>
    </message>
    <message>
        <source>Draws fro&amp;m</source>
        <translation>Sorteos d&amp;esde</translation>
    </message>
    <message>
        <source>First draw date tested</source>
        <translation>Fecha del primer sorteo probado</translation>
    </message>
    <message>
        <source>Last draw date tested</source>
        <translation>Fecha del último sorteo probado</translation>
    </message>
    <message>
        <source>Only draws under the &amp;current rules (%1)</source>
        <translation>Solo sorteos con las reglas &amp;vigentes (%1)</translation>
    </message>
    <message>
        <source>&amp;Any order: $1 Any order plays instead of $1 Exact order</source>
        <translation>Cualquier &amp;orden: jugadas Any order de $1 en lugar de Exact order de $1</translation>
    </message>
    <message>
        <source>Back-&amp;test the Bets Shown</source>
        <translation>Pro&amp;bar las apuestas mostradas</translation>
    </message>
    <message>
        <source>Past draws do not predict future draws. A back-test only shows what the same bets would have won in draws already made; every draw is a new chance with the same odds.</source>
        <translation>Los sorteos pasados no predicen los sorteos futuros. Una prueba histórica solo muestra lo que las mismas apuestas habrían ganado en sorteos ya celebrados; cada sorteo es una nueva oportunidad con las mismas probabilidades.</translation>
    </message>
    <message>
        <source>Winning bets by prize tier</source>
        <translation>Apuestas ganadoras por categoría de premio</translation>
    </message>
    <message>
        <source>Prize tier</source>
        <translation>Categoría de premio</translation>
    </message>
    <message>
        <source>Winning bets</source>
        <translation>Apuestas ganadoras</translation>
    </message>
    <message>
        <source>Fixed prizes</source>
        <translation>Premios fijos</translation>
    </message>
    <message>
        <source>Estimated (apart)</source>
        <translation>Estimados (aparte)</translation>
    </message>
    <message>
        <source>Base prizes awaiting multiplier</source>
        <translation>Premios base a la espera del multiplicador</translation>
    </message>
    <message>
        <source>Back-test summary</source>
        <translation>Resumen de la prueba histórica</translation>
    </message>
    <message>
        <source>Bets: the %2 bets shown in the %1 window.</source>
        <translation>Apuestas: las %2 apuestas mostradas en la ventana de %1.</translation>
    </message>
    <message>
        <source>The %1 window shows no bets. Make bets there (Let Me Pick or Quick Pick), then back-test them here.</source>
        <translation>La ventana de %1 no muestra apuestas. Haga apuestas allí (Yo elijo o Al azar) y luego pruébelas aquí.</translation>
    </message>
    <message>
        <source>The bets could not be back-tested: %1.</source>
        <translation>No se pudo hacer la prueba histórica de las apuestas: %1.</translation>
    </message>
    <message>
        <source>%1 bets played in each of %2 draws, %3 to %4.</source>
        <translation>%1 apuestas jugadas en cada uno de %2 sorteos, del %3 al %4.</translation>
    </message>
    <message>
        <source> Played as $1 %1 plays.</source>
        <translation> Jugadas como jugadas %1 de $1.</translation>
    </message>
    <message>
        <source>%1 of these draws were made under older rules and are checked with today&apos;s prizes.</source>
        <translation>%1 de estos sorteos se celebraron con reglas anteriores y se comprueban con los premios de hoy.</translation>
    </message>
    <message>
        <source>%1 draws in the dates chosen were left out for their rules.</source>
        <translation>Se dejaron fuera %1 sorteos de las fechas elegidas por sus reglas.</translation>
    </message>
    <message>
        <source>Spent: %1. Won in fixed prizes: %2. Net: %3.</source>
        <translation>Gastado: %1. Ganado en premios fijos: %2. Neto: %3.</translation>
    </message>
    <message>
        <source>Estimated or capped prizes, listed apart (not certain): %1.</source>
        <translation>Premios estimados o con tope, aparte (no seguros): %1.</translation>
    </message>
    <message>
        <source>Base prizes awaiting each ticket&apos;s multiplier, not counted above: %1.</source>
        <translation>Premios base a la espera del multiplicador de cada boleto, no sumados arriba: %1.</translation>
    </message>
    <message>
        <source>Jackpots won: %1 (the amount is announced per draw; not counted above).</source>
        <translation>Premios mayores ganados: %1 (el monto se anuncia en cada sorteo; no sumado arriba).</translation>
    </message>
    <message>
        <source>Free Quick Picks won: %1.</source>
        <translation>Quick Picks gratis ganados: %1.</translation>
    </message>
    <message>
        <source>Best draw: %1, %2 winning bets, %3 in fixed prizes.</source>
        <translation>Mejor sorteo: %1, %2 apuestas ganadoras, %3 en premios fijos.</translation>
    </message>
    <message>
        <source>No bet won a prize in these draws.</source>
        <translation>Ninguna apuesta ganó un premio en estos sorteos.</translation>
    </message>
    <message>
        <source>%1 bet boxes could not be read and were not played.</source>
        <translation>%1 casillas de apuesta no se pudieron leer y no se jugaron.</translation>
    </message>
    <message>
        <source>%1 bets have one order of their digits only and were not played Any order.</source>
        <translation>%1 apuestas tienen un solo orden de sus dígitos y no se jugaron Any order.</translation>
    </message>
    <message>
        <source>Cumulative spent and won</source>
        <translation>Gastado y ganado acumulado</translation>
    </message>
    <message>
        <source>Chart of the amount spent and won over time</source>
        <translation>Gráfico del monto gastado y ganado a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Won (fixed prizes)</source>
        <translation>Ganado (premios fijos)</translation>
    </message>
    <message>
        <source>Spent and won chart summary</source>
        <translation>Resumen del gráfico de gastado y ganado</translation>
    </message>
    <message>
        <source>Chart: from %1 to %2 the amount spent rises to %3 and the fixed prizes won to %4. %5</source>
        <translation>Gráfico: del %1 al %2 el monto gastado sube a %3 y los premios fijos ganados a %4. %5</translation>
    </message>
    <message>
        <source>The prizes won never caught up with the amount spent.</source>
        <translation>Los premios ganados nunca alcanzaron el monto gastado.</translation>
    </message>
    <message>
        <source>The prizes won were at or above the amount spent on %1 of %2 draws.</source>
        <translation>Los premios ganados igualaron o superaron el monto gastado en %1 de %2 sorteos.</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frecuencia</translation>
    </message>
    <message>
        <source>Chart of how often each number was drawn</source>
        <translation>Gráfico de cuántas veces salió cada número</translation>
    </message>
    <message>
        <source>Chart of how often each %1 was drawn</source>
        <translation>Gráfico de cuántas veces salió cada %1</translation>
    </message>
    <message>
        <source>Frequency chart summary</source>
        <translation>Resumen del gráfico de frecuencia</translation>
    </message>
    <message>
        <source>Expected by chance</source>
        <translation>Esperado por azar</translation>
    </message>
    <message>
        <source>Times drawn</source>
        <translation>Veces sorteado</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Dígito %1</translation>
    </message>
    <message>
        <source>How often each number was drawn</source>
        <translation>Cuántas veces salió cada número</translation>
    </message>
    <message>
        <source>No draws of %1 under the current rules (%2) are shown in the Draws tab.</source>
        <translation>La pestaña Sorteos no muestra sorteos de %1 con las reglas vigentes (%2).</translation>
    </message>
    <message>
        <source>Counted over the %1 draws under the current rules (%2) shown in the Draws tab, %3 to %4.</source>
        <translation>Contado sobre los %1 sorteos con las reglas vigentes (%2) que muestra la pestaña Sorteos, del %3 al %4.</translation>
    </message>
    <message>
        <source>%1By chance each is expected %2 times. Most often: %3 (%4 times). Least often: %5 (%6 times).</source>
        <translation>%1Por azar se espera cada uno %2 veces. Más veces: %3 (%4 veces). Menos veces: %5 (%6 veces).</translation>
    </message>
    <message>
        <source>Digit %1: </source>
        <translation>Dígito %1: </translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>Past counts do not make any number likelier in a later draw.</source>
        <translation>Los recuentos pasados no hacen más probable ningún número en un sorteo posterior.</translation>
    </message>
    <message>
        <source>%1

The program goes on without the draw history.</source>
        <translation>%1

El programa sigue sin el historial de sorteos.</translation>
    </message>
    <message>
        <source>%1: %2 new draws imported, %3 already in the history.</source>
        <translation>%1: %2 sorteos nuevos importados, %3 ya estaban en el historial.</translation>
    </message>
    <message>
        <source>Rows not imported: %1.</source>
        <translation>Filas no importadas: %1.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Rows repeating an earlier row, skipped: %1.</source>
        <translation>Filas que repiten una fila anterior, omitidas: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. Nothing was imported.</source>
        <translation>%1 no se puede importar: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2). Nothing was imported.</source>
        <translation>El archivo %1 no se puede leer (%2). No se importó nada.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 bytes, too large for a results file. Nothing was imported.</source>
        <translation>El archivo %1 ocupa más de %2 bytes, demasiado para un archivo de resultados. No se importó nada.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>resultados de %1</translation>
    </message>
    <message>
        <source>No results-file address is set for %1 (setting %2). Nothing was downloaded.</source>
        <translation>No hay dirección de archivo de resultados para %1 (ajuste %2). No se descargó nada.</translation>
    </message>
    <message>
        <source>The results file %1 could not be downloaded: %2 Nothing was imported.</source>
        <translation>No se pudo descargar el archivo de resultados %1: %2 No se importó nada.</translation>
    </message>
    <message>
        <source>The download was cancelled. Nothing was imported.</source>
        <translation>Se canceló la descarga. No se importó nada.</translation>
    </message>
    <message>
        <source>the address is not a secure https:// address.</source>
        <translation>la dirección no es una dirección https:// segura.</translation>
    </message>
    <message>
        <source>the server cannot be reached (%1).</source>
        <translation>no se puede llegar al servidor (%1).</translation>
    </message>
    <message>
        <source>the server did not answer in time or the transfer stalled.</source>
        <translation>el servidor no respondió a tiempo o la transferencia se detuvo.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection is not trusted (%1).</source>
        <translation>no se pudo verificar el certificado del servidor, así que la conexión no es de confianza (%1).</translation>
    </message>
    <message>
        <source>no secure connection could be made (%1).</source>
        <translation>no se pudo establecer una conexión segura (%1).</translation>
    </message>
    <message>
        <source>the server answered with error %1.</source>
        <translation>el servidor respondió con el error %1.</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes.</source>
        <translation>el archivo ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>the transfer broke off (%1).</source>
        <translation>la transferencia se interrumpió (%1).</translation>
    </message>
    <message>
        <source>the file could not be saved in %1 (%2).</source>
        <translation>no se pudo guardar el archivo en %1 (%2).</translation>
    </message>
    <message>
        <source>the transfer failed (%1).</source>
        <translation>la transferencia falló (%1).</translation>
    </message>
    <message>
        <source>My &amp;Plays</source>
        <translation>Mis &amp;jugadas</translation>
    </message>
    <message>
        <source>Save Play</source>
        <translation>Guardar jugada</translation>
    </message>
    <message>
        <source>Your %1 bets are saved exactly as shown, with the extra ball and your picks. The note and the draw date are optional.</source>
        <translation>Sus apuestas de %1 se guardan tal como se muestran, con la bola adicional y sus números elegidos. La nota y la fecha del sorteo son opcionales.</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>For the &amp;draw on:</source>
        <translation>Para el &amp;sorteo del:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your %1 play is saved. Find it again under Actions, My Plays.</source>
        <translation>Su jugada de %1 está guardada. La encontrará en Acciones, Mis jugadas.</translation>
    </message>
    <message>
        <source>Your %1 play could not be saved.

%2</source>
        <translation>No se pudo guardar su jugada de %1.

%2</translation>
    </message>
    <message>
        <source>My Plays - Texas Lottery Quorvane</source>
        <translation>Mis jugadas - Texas Lottery Quorvane</translation>
    </message>
    <message>
        <source>My Plays</source>
        <translation>Mis jugadas</translation>
    </message>
    <message>
        <source>Saved plays</source>
        <translation>Jugadas guardadas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Draw date</source>
        <translation>Fecha del sorteo</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Cerra&amp;r</translation>
    </message>
    <message>
        <source>No plays are saved yet. Save Play in a game window keeps the bets shown there.</source>
        <translation>Todavía no hay jugadas guardadas. Guardar jugada, en la ventana de un juego, guarda las apuestas que muestra.</translation>
    </message>
    <message>
        <source>1 saved play.</source>
        <translation>1 jugada guardada.</translation>
    </message>
    <message>
        <source>%1 saved plays.</source>
        <translation>%1 jugadas guardadas.</translation>
    </message>
    <message>
        <source>Saved plays cannot be shown or saved: %1</source>
        <translation>Las jugadas guardadas no se pueden mostrar ni guardar: %1</translation>
    </message>
    <message>
        <source>Delete the %1?

It is deleted at once and cannot be brought back.</source>
        <translation>¿Borrar la %1?

Se borra enseguida y no se puede recuperar.</translation>
    </message>
    <message>
        <source>The %1 could not be deleted.

%2</source>
        <translation>No se pudo borrar la %1.

%2</translation>
    </message>
    <message>
        <source>The %1 could not be read.

%2</source>
        <translation>No se pudo leer la %1.

%2</translation>
    </message>
    <message>
        <source>%1 play saved %2</source>
        <translation>jugada de %1 guardada el %2</translation>
    </message>
    <message>
        <source>%1 - Texas Lottery Quorvane</source>
        <translation>%1 - Texas Lottery Quorvane</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardada:</translation>
    </message>
    <message>
        <source>Draw date:</source>
        <translation>Fecha del sorteo:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Picks:</source>
        <translation>Números elegidos:</translation>
    </message>
    <message>
        <source>(not given)</source>
        <translation>(no indicado)</translation>
    </message>
    <message>
        <source>Bets as saved</source>
        <translation>Apuestas tal como se guardaron</translation>
    </message>
    <message>
        <source>Bets: the %1.</source>
        <translation>Apuestas: la %1.</translation>
    </message>
    <message>
        <source>Written By:</source>
        <translation>Escrito por:</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Copyright © 2023. All rights reserved.</source>
        <translation>Copyright © 2023. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Select The Game You Want to Play</source>
        <translation>Seleccione el juego que quiere jugar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Select game</source>
        <translation>Seleccionar &amp;juego</translation>
    </message>
    <message>
        <source>&amp;How To Play Texas Lottery Games</source>
        <translation>&amp;Cómo jugar los juegos de la Lotería de Texas</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Acc&amp;iones</translation>
    </message>
    <message>
        <source>&amp;Look For New Version</source>
        <translation>&amp;Buscar una nueva versión</translation>
    </message>
    <message>
        <source>L&amp;ock Screen</source>
        <translation>Bl&amp;oquear la pantalla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Version  </source>
        <translation>Versión  </translation>
    </message>
    <message>
        <source>Written by </source>
        <translation>Escrito por </translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without the author&apos;s permission is not allowed.</source>
        <translation>Advertencia: este programa está protegido por las leyes de derechos de autor. No se permite copiarlo ni distribuirlo, ni en todo ni en parte, sin el permiso del autor.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Pick Your Numbers</source>
        <translation>Elija sus números</translation>
    </message>
    <message>
        <source>Your </source>
        <translation>Sus apuestas de </translation>
    </message>
    <message>
        <source> Lottery Bets</source>
        <translation> en la lotería</translation>
    </message>
    <message>
        <source>Please Select Your Most Favorite Number from this list to Pick your Lottery Numbers to Play</source>
        <translation>Seleccione su número favorito de esta lista para elegir los números de lotería que va a jugar</translation>
    </message>
    <message>
        <source>&amp;Let Me Pick</source>
        <translation>&amp;Yo elijo</translation>
    </message>
    <message>
        <source>&amp;Quick Pick</source>
        <translation>Al &amp;azar</translation>
    </message>
    <message>
        <source>&amp;Back to Main</source>
        <translation>&amp;Volver al inicio</translation>
    </message>
    <message>
        <source>Texas Lottery Quorvane Help</source>
        <translation>Ayuda de Texas Lottery Quorvane</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Visit Brisklane for Affordable Software!</source>
        <translation>¡Visite Brisklane para programas asequibles!</translation>
    </message>
    <message>
        <source>Visit or Website for Additional Affordable Software</source>
        <translation>Visite nuestro sitio web para más programas asequibles</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>El archivo &quot;%1&quot; no se puede leer: %2.</translation>
    </message>
    <message>
        <source>it is not a Rich Text Format document</source>
        <translation>no es un documento de formato de texto enriquecido (RTF)</translation>
    </message>
    <message>
        <source>its groups are nested too deeply</source>
        <translation>sus grupos están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>Only the beginning of the file &quot;%1&quot; is shown: %2.</source>
        <translation>Solo se muestra el principio del archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it would take more than %1 seconds to show all of it</source>
        <translation>mostrarlo entero llevaría más de %1 segundos</translation>
    </message>
    <message>
        <source>it is too long to show all of it</source>
        <translation>es demasiado largo para mostrarlo entero</translation>
    </message>
    <message>
        <source>Wheel Designer</source>
        <translation>Diseñador de ruedas</translation>
    </message>
    <message>
        <source>Favourite &amp;numbers (toggle):</source>
        <translation>&amp;Números favoritos (marcar):</translation>
    </message>
    <message>
        <source>&amp;Type or paste numbers:</source>
        <translation>&amp;Escriba o pegue números:</translation>
    </message>
    <message>
        <source>G&amp;uarantee (match if drawn):</source>
        <translation>G&amp;arantía (aciertos si salen):</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Construir</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Bac&amp;k-test</source>
        <translation>Prueba &amp;histórica</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>B&amp;ets:</source>
        <translation>Apues&amp;tas:</translation>
    </message>
    <message>
        <source>Bets: the %1 of the %2 wheel built in the Wheel Designer.</source>
        <translation>Apuestas: las %1 de la rueda de %2 construida en el Diseñador de ruedas.</translation>
    </message>
    <message>
        <source>You are currently running the most recent version of the software.</source>
        <translation>Ya está usando la versión más reciente del programa.</translation>
    </message>
    <message>
        <source>A new version is now available. Do you want to download now?</source>
        <translation>Hay una nueva versión disponible. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Descarga completa</translation>
    </message>
    <message>
        <source>The new version of the software was downloaded into the %1.<byte value="xd"/>
<byte value="xd"/>
%2You will need to quit this program to install this new version.</source>
        <translation>La nueva versión del programa se descargó en la %1.</translation>
    </message>
    <message>
        <source>The server did not give the file&apos;s size, so Quorvane could not check that the download is complete.</source>
        <translation>El servidor no indicó el tamaño del archivo, así que Quorvane no pudo comprobar que la descarga esté completa.</translation>
    </message>
    <message>
        <source>The file %1 already exists in %2. Replace it?</source>
        <translation>El archivo %1 ya existe en %2. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Nothing was downloaded: the file %1 in %2 was left as it is.</source>
        <translation>No se descargó nada: el archivo %1 de %2 se dejó como estaba.</translation>
    </message>
    <message>
        <source>The setting %1=%2 is not valid and was ignored; the default %3 was used.</source>
        <translation>El ajuste %1=%2 no es válido y se ignoró; se usó el valor predeterminado %3.</translation>
    </message>
    <message>
        <source>Error reading version file: %1<byte value="xd"/>
Error: %2</source>
        <translation>Error al leer el archivo de versión: %1</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>The check for a new version could not be completed: %1</source>
        <translation>No se pudo completar la búsqueda de una nueva versión: %1</translation>
    </message>
    <message>
        <source>The new version could not be downloaded: %1</source>
        <translation>No se pudo descargar la nueva versión: %1</translation>
    </message>
    <message>
        <source>cannot connect to the update server %1.</source>
        <translation>no se puede conectar con el servidor de actualizaciones %1.</translation>
    </message>
    <message>
        <source>the update server refused the login (user name or password).</source>
        <translation>el servidor de actualizaciones rechazó el inicio de sesión (nombre de usuario o contraseña).</translation>
    </message>
    <message>
        <source>the folder %1 was not found on the update server.</source>
        <translation>no se encontró la carpeta %1 en el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>there is no version file on the update server.</source>
        <translation>no hay archivo de versión en el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>the installer %1 was not found on the update server.</source>
        <translation>no se encontró el instalador %1 en el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>the connection to the update server timed out (no answer or a stalled transfer).</source>
        <translation>se agotó el tiempo de la conexión con el servidor de actualizaciones (sin respuesta o transferencia detenida).</translation>
    </message>
    <message>
        <source>the version file did not arrive within %1 seconds (setting UpdateVersionFileTimeoutSeconds).</source>
        <translation>el archivo de versión no llegó en %1 segundos (ajuste UpdateVersionFileTimeoutSeconds).</translation>
    </message>
    <message>
        <source>the update server %1 answered, but the data connection for the transfer could not be opened (%2).</source>
        <translation>el servidor de actualizaciones %1 respondió, pero no se pudo abrir la conexión de datos para la transferencia (%2).</translation>
    </message>
    <message>
        <source>the update server does not offer the secure connection that the settings require.</source>
        <translation>el servidor de actualizaciones no ofrece la conexión segura que exigen los ajustes.</translation>
    </message>
    <message>
        <source>the update server does not offer a secure connection, so the stored password was not sent. To send it unprotected, set UpdateAllowPlainPassword=true.</source>
        <translation>el servidor de actualizaciones no ofrece una conexión segura, así que no se envió la contraseña guardada. Para enviarla sin protección, ponga UpdateAllowPlainPassword=true.</translation>
    </message>
    <message>
        <source>the secure connection to the update server could not be established (%1).</source>
        <translation>no se pudo establecer la conexión segura con el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>the file on the update server is larger than %1 bytes.</source>
        <translation>el archivo del servidor de actualizaciones ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>the data folder %1 does not exist.</source>
        <translation>la carpeta de datos %1 no existe.</translation>
    </message>
    <message>
        <source>the Downloads folder %1 does not exist.</source>
        <translation>la carpeta de descargas %1 no existe.</translation>
    </message>
    <message>
        <source>a file named %1 appeared in %2 during the download; it was left as it is and the download was deleted.</source>
        <translation>apareció un archivo llamado %1 en %2 durante la descarga; se dejó como estaba y se borró la descarga.</translation>
    </message>
    <message>
        <source>the downloaded file does not match the checksum in the version file, so it is incomplete or damaged; it was deleted.</source>
        <translation>el archivo descargado no coincide con la suma de comprobación del archivo de versión, así que está incompleto o dañado; se borró.</translation>
    </message>
    <message>
        <source>the setting UpdateServer (%1) is not a valid server address: write a host name, host:port or [IPv6 address]:port.</source>
        <translation>el ajuste UpdateServer (%1) no es una dirección de servidor válida: escriba un nombre de host, host:puerto o [dirección IPv6]:puerto.</translation>
    </message>
    <message>
        <source>the setting UpdateUserName holds a control character (such as a line break), which the server would take as a further command.</source>
        <translation>el ajuste UpdateUserName contiene un carácter de control (como un salto de línea), que el servidor tomaría como otra orden.</translation>
    </message>
    <message>
        <source>the stored update password holds a control character (such as a line break), which the server would take as a further command.</source>
        <translation>la contraseña de actualización guardada contiene un carácter de control (como un salto de línea), que el servidor tomaría como otra orden.</translation>
    </message>
    <message>
        <source>The check for a new version was cancelled.</source>
        <translation>Se canceló la búsqueda de una nueva versión.</translation>
    </message>
    <message>
        <source>The download of the new version was cancelled. Nothing was saved.</source>
        <translation>Se canceló la descarga de la nueva versión. No se guardó nada.</translation>
    </message>
    <message>
        <source>The update server named an invalid installer file. Nothing was downloaded.</source>
        <translation>El servidor de actualizaciones indicó un archivo de instalación no válido. No se descargó nada.</translation>
    </message>
    <message>
        <source>The version file&apos;s checksum line is not valid; nothing was downloaded.</source>
        <translation>La línea de suma de comprobación del archivo de versión no es válida; no se descargó nada.</translation>
    </message>
    <message>
        <source>Checking for a new version...</source>
        <translation>Buscando una nueva versión...</translation>
    </message>
    <message>
        <source>Downloading %1: %2 bytes received</source>
        <translation>Descargando %1: %2 bytes recibidos</translation>
    </message>
    <message>
        <source>Downloading %1: %2 of %3 bytes</source>
        <translation>Descargando %1: %2 de %3 bytes</translation>
    </message>
    <message>
        <source>Wheel &amp;Designer</source>
        <translation>&amp;Diseñador de ruedas</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported.</source>
        <translation>Se canceló la importación. No se importó nada.</translation>
    </message>
    <message>
        <source>Importing %1: %2 of %3 bytes</source>
        <translation>Importando %1: %2 de %3 bytes</translation>
    </message>
    <message>
        <source>the %1 results</source>
        <translation>los resultados de %1</translation>
    </message>
    <message>
        <source>Waiting for the database...</source>
        <translation>Esperando a la base de datos...</translation>
    </message>
    <message>
        <source>Changed draws: %1 replaced, %2 kept as they were.</source>
        <translation>Sorteos cambiados: %1 reemplazados, %2 conservados como estaban.</translation>
    </message>
    <message>
        <source>%1: %2 draws in the file differ from the draws stored for the same date. The lottery&apos;s file is usually right. Replace the stored draws with the file&apos;s?</source>
        <translation>%1: %2 sorteos del archivo difieren de los sorteos guardados para la misma fecha. El archivo de la lotería suele ser el correcto. ¿Reemplazar los sorteos guardados por los del archivo?</translation>
    </message>
    <message>
        <source>%1: a draw in the file differs from the draw stored for the same date. The lottery&apos;s file is usually right. Replace the stored draw with the file&apos;s?</source>
        <translation>%1: un sorteo del archivo difiere del sorteo guardado para la misma fecha. El archivo de la lotería suele ser el correcto. ¿Reemplazar el sorteo guardado por el del archivo?</translation>
    </message>
    <message>
        <source>%1: stored %2; %3, line %4: %5</source>
        <translation>%1: guardado %2; %3, línea %4: %5</translation>
    </message>
    <message>
        <source> %1 %2</source>
        <translation> %1 %2</translation>
    </message>
    <message>
        <source> (multiplier %1)</source>
        <translation> (multiplicador %1)</translation>
    </message>
    <message>
        <source>%1 changed draws of %2 found by the automatic update wait for your answer.</source>
        <translation>%1 sorteos cambiados de %2 hallados por la actualización automática esperan su respuesta.</translation>
    </message>
    <message>
        <source>Review &amp;Changed Draws...</source>
        <translation>Revisar sorteos &amp;cambiados...</translation>
    </message>
    <message>
        <source>Review changed draws</source>
        <translation>Revisar sorteos cambiados</translation>
    </message>
    <message>
        <source>Get Latest &amp;Results</source>
        <translation>Úl&amp;timos resultados</translation>
    </message>
    <message>
        <source>&amp;Update overdue games after start-up</source>
        <translation>&amp;Actualizar juegos atrasados al iniciar</translation>
    </message>
    <message>
        <source>Latest results</source>
        <translation>Últimos resultados</translation>
    </message>
    <message>
        <source>Latest results of every game:</source>
        <translation>Últimos resultados de cada juego:</translation>
    </message>
    <message>
        <source>%1: %2 new draws, %3 changed.</source>
        <translation>%1: %2 sorteos nuevos, %3 cambiados.</translation>
    </message>
    <message>
        <source>%1: %2 new draws, %3 changed (waiting for your answer in Draw History).</source>
        <translation>%1: %2 sorteos nuevos, %3 cambiados (esperan su respuesta en Historial de sorteos).</translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation>%1: falló. %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>the certificate file %1 (setting HistoryCaFile) cannot be read (%2).</source>
        <translation>no se puede leer el archivo de certificados %1 (ajuste HistoryCaFile) (%2).</translation>
    </message>
    <message>
        <source>Draw &amp;time:</source>
        <translation>&amp;Hora del sorteo:</translation>
    </message>
    <message>
        <source>&amp;Multiplier on the ticket:</source>
        <translation>&amp;Multiplicador del boleto:</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Consecutive d&amp;raws (Multi-Draw):</source>
        <translation>Sorteos &amp;consecutivos (Multi-Draw):</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> (%1 draws)</source>
        <translation> (%1 sorteos)</translation>
    </message>
    <message>
        <source>No draw date: not checked</source>
        <translation>Sin fecha de sorteo: no comprobada</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>No comprobada: %1</translation>
    </message>
    <message>
        <source>Waiting for the draw of %1</source>
        <translation>Esperando el sorteo del %1</translation>
    </message>
    <message>
        <source>No draw in the history for %1: not downloaded</source>
        <translation>No hay sorteo en el historial para el %1: no se ha descargado</translation>
    </message>
    <message>
        <source>No draw in the history for %1: no draw was held</source>
        <translation>No hay sorteo en el historial para el %1: no se celebró sorteo</translation>
    </message>
    <message>
        <source> (the draw of %1 changed in a later import)</source>
        <translation> (el sorteo del %1 cambió en una importación posterior)</translation>
    </message>
    <message>
        <source>%1 of %2 draws checked: </source>
        <translation>%1 de %2 sorteos comprobados: </translation>
    </message>
    <message>
        <source>1 winning bet</source>
        <translation>1 apuesta ganadora</translation>
    </message>
    <message>
        <source>%1 winning bets</source>
        <translation>%1 apuestas ganadoras</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source> + %1 estimated</source>
        <translation> + %1 estimado</translation>
    </message>
    <message>
        <source> + the jackpot</source>
        <translation> + el premio mayor</translation>
    </message>
    <message>
        <source> + %1 free Quick Pick(s)</source>
        <translation> + %1 Quick Pick gratis</translation>
    </message>
    <message>
        <source> + %1 times the multiplier</source>
        <translation> + %1 por el multiplicador</translation>
    </message>
    <message>
        <source>; cost %1, net %2</source>
        <translation>; costo %1, neto %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Saved plays drawn - Texas Lottery Quorvane</source>
        <translation>Jugadas guardadas sorteadas - Texas Lottery Quorvane</translation>
    </message>
    <message>
        <source>The draws of these saved plays are now in the draw history:</source>
        <translation>Los sorteos de estas jugadas guardadas ya están en el historial de sorteos:</translation>
    </message>
    <message>
        <source>%1, drawn %2: %3</source>
        <translation>%1, sorteo del %2: %3</translation>
    </message>
    <message>
        <source>&amp;Open My Plays</source>
        <translation>&amp;Abrir Mis jugadas</translation>
    </message>
    <message>
        <source>Prove S&amp;mallest</source>
        <translation>De&amp;mostrar mínima</translation>
    </message>
    <message>
        <source>Search exhaustively for a wheel with fewer bets than the one shown</source>
        <translation>Buscar exhaustivamente una rueda con menos apuestas que la mostrada</translation>
    </message>
    <message>
        <source>Proving: looking exhaustively for a wheel with fewer bets (%1 s at most)...</source>
        <translation>Demostrando: buscando exhaustivamente una rueda con menos apuestas (%1 s como máximo)...</translation>
    </message>
    <message>
        <source>The smallest possible: no wheel with %1 has this guarantee (proven by exhaustive search).</source>
        <translation>La más pequeña posible: ninguna rueda con %1 tiene esta garantía (demostrado por búsqueda exhaustiva).</translation>
    </message>
    <message>
        <source>The exhaustive search found a smaller wheel: %1, shown above and proven like every wheel.</source>
        <translation>La búsqueda exhaustiva encontró una rueda más pequeña: %1, mostrada arriba y comprobada como toda rueda.</translation>
    </message>
    <message>
        <source>The %1 s budget of the exhaustive search ended before it settled whether %2 suffice; no wheel has fewer than %3 (lower bound).</source>
        <translation>El plazo de %1 s de la búsqueda exhaustiva terminó antes de decidir si bastan %2; ninguna rueda tiene menos de %3 (cota inferior).</translation>
    </message>
    <message>
        <source>This build of the program cannot search exhaustively for a smaller wheel.</source>
        <translation>Esta versión del programa no puede buscar exhaustivamente una rueda más pequeña.</translation>
    </message>
    <message>
        <source>The exhaustive search was cancelled; the wheel shown stays.</source>
        <translation>Se canceló la búsqueda exhaustiva; la rueda mostrada se mantiene.</translation>
    </message>
    <message>
        <source>The smallest possible: %1 is the fewest the lower bound allows.</source>
        <translation>La más pequeña posible: %1 es lo mínimo que permite la cota inferior.</translation>
    </message>
    <message>
        <source>e.g. 3 7 12 19 24 31 38 44 50</source>
        <translation>p. ej. 3 7 12 19 24 31 38 44 50</translation>
    </message>
    <message>
        <source>The same guarantee needs %1 bets (chance of %2: %3).</source>
        <translation>La misma garantía requiere %1 apuestas (probabilidad de %2: %3).</translation>
    </message>
    <message>
        <source>a %1+ match</source>
        <translation>%1+ aciertos</translation>
    </message>
    <message>
        <source>an %1+ match</source>
        <translation>%1+ aciertos</translation>
    </message>
    <message>
        <source>Smaller &amp;Wheel...</source>
        <translation>Rueda más &amp;pequeña...</translation>
    </message>
    <message>
        <source>From the table of best wheels shipped with the program; proven again here.</source>
        <translation>De la tabla de mejores ruedas incluida en el programa; demostrada de nuevo aquí.</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 en %1</translation>
    </message>
    <message>
        <source>No readable bets to analyse.</source>
        <translation>No hay apuestas legibles que analizar.</translation>
    </message>
    <message>
        <source>Chance of an Exact win in one draw: %1. Any order: %2.</source>
        <translation>Probabilidad de ganar Exact en un sorteo: %1. Any order: %2.</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>1 random bet</source>
        <translation>1 apuesta al azar</translation>
    </message>
    <message>
        <source>%1 random bets</source>
        <translation>%1 apuestas al azar</translation>
    </message>
    <message>
        <source>If %1 of your %2 numbers are drawn, at least one bet matches %3.</source>
        <translation>Si salen %1 de sus %2 números, al menos una apuesta acierta %3.</translation>
    </message>
    <message>
        <source>Chance of %1 in one draw: %2.</source>
        <translation>Probabilidad de %1 en un sorteo: %2.</translation>
    </message>
    <message>
        <source>1 unreadable bet left out.</source>
        <translation>1 apuesta ilegible quedó fuera.</translation>
    </message>
    <message>
        <source>%1 unreadable bets left out.</source>
        <translation>%1 apuestas ilegibles quedaron fuera.</translation>
    </message>
    <message>
        <source>Guarantee</source>
        <translation>Garantía</translation>
    </message>
    <message>
        <source>Your numbers drawn</source>
        <translation>Sus números que salen</translation>
    </message>
    <message>
        <source>At least one bet matches</source>
        <translation>Al menos una apuesta acierta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Chance in one draw of at least one bet matching x or more</source>
        <translation>Probabilidad en un sorteo de que al menos una apuesta acierte x o más</translation>
    </message>
    <message>
        <source>Chance in one draw of at least one bet matching x or fewer</source>
        <translation>Probabilidad en un sorteo de que al menos una apuesta acierte x o menos</translation>
    </message>
    <message>
        <source>Bets expected to match exactly x in one draw</source>
        <translation>Apuestas que se espera que acierten exactamente x en un sorteo</translation>
    </message>
    <message>
        <source>Chance in one draw of at least one winning bet</source>
        <translation>Probabilidad en un sorteo de al menos una apuesta ganadora</translation>
    </message>
    <message>
        <source>The %1, drawn on its own</source>
        <translation>La %1, sorteada aparte</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Your bets</source>
        <translation>Sus apuestas</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Chance of matching</source>
        <translation>Probabilidad de acertarla</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 or fewer</source>
        <translation>%1 o menos</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Any order</source>
        <translation>Any order</translation>
    </message>
    <message>
        <source>%1 (%2-%3)</source>
        <translation>%1 (%2-%3)</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>no hay números</translation>
    </message>
    <message>
        <source>an empty number</source>
        <translation>un número vacío</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is outside %2-%3</source>
        <translation>%1 está fuera de %2-%3</translation>
    </message>
    <message>
        <source>1 number, not %1</source>
        <translation>1 número, no %1</translation>
    </message>
    <message>
        <source>%1 numbers, not %2</source>
        <translation>%1 números, no %2</translation>
    </message>
    <message>
        <source>%1 (%2 numbers, then the %3)</source>
        <translation>%1 (%2 números y después la %3)</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <translation>%1 dos veces</translation>
    </message>
    <message>
        <source>number %1 is empty</source>
        <translation>el número %1 está vacío</translation>
    </message>
    <message>
        <source>the %1 is empty</source>
        <translation>la %1 está vacía</translation>
    </message>
    <message>
        <source>the play&apos;s %1 is empty</source>
        <translation>la %1 de la jugada está vacía</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <translation>número %1: %2</translation>
    </message>
    <message>
        <source>the %1: %2</source>
        <translation>la %1: %2</translation>
    </message>
    <message>
        <source>the play&apos;s %1: %2</source>
        <translation>la %1 de la jugada: %2</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>la %1 %2</translation>
    </message>
    <message>
        <source>the play&apos;s %1 %2</source>
        <translation>la %1 de la jugada %2</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>falta la %1</translation>
    </message>
    <message>
        <source>%1 draws no extra ball</source>
        <translation>%1 no sortea bola adicional</translation>
    </message>
    <message>
        <source>%1 plays have no multiplier</source>
        <translation>las jugadas de %1 no llevan multiplicador</translation>
    </message>
    <message>
        <source>%1 is not a multiplier</source>
        <translation>%1 no es un multiplicador</translation>
    </message>
    <message>
        <source>%1x is not a %2 multiplier (%3)</source>
        <translation>%1x no es un multiplicador de %2 (%3)</translation>
    </message>
    <message>
        <source>%1x is not an %2 multiplier (%3)</source>
        <translation>%1x no es un multiplicador de %2 (%3)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>no bet can be played in any order</source>
        <translation>ninguna apuesta se puede jugar Any order</translation>
    </message>
    <message>
        <source>no bet can be read</source>
        <translation>no se puede leer ninguna apuesta</translation>
    </message>
    <message>
        <source>no bets to play</source>
        <translation>no hay apuestas que jugar</translation>
    </message>
    <message>
        <source>no draws in the chosen range</source>
        <translation>no hay sorteos en el intervalo elegido</translation>
    </message>
    <message>
        <source>not checked: %1</source>
        <translation>sin comprobar: %1</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>acierta %1</translation>
    </message>
    <message>
        <source>matches %1 + %2</source>
        <translation>acierta %1 + %2</translation>
    </message>
    <message>
        <source>no prize</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>the jackpot</source>
        <translation>el premio mayor</translation>
    </message>
    <message>
        <source>%1 x %2 = %3</source>
        <translation>%1 x %2 = %3</translation>
    </message>
    <message>
        <source>%1 times your play&apos;s multiplier (%2)</source>
        <translation>%1 por el multiplicador de su jugada (%2)</translation>
    </message>
    <message>
        <source>%1x-%2x</source>
        <translation>%1x-%2x</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>fixed unless more than %1 plays win it; then they share %2</source>
        <translation>fijo salvo que lo ganen más de %1 jugadas; entonces se reparten %2</translation>
    </message>
    <message>
        <source>%1 (estimated; pari-mutuel)</source>
        <translation>%1 (estimado; pari-mutuel)</translation>
    </message>
    <message>
        <source>a free %1 Quick Pick</source>
        <translation>un Quick Pick gratis de %1</translation>
    </message>
    <message>
        <source>Exact order: %1</source>
        <translation>Exact order: %1</translation>
    </message>
    <message>
        <source>Any order: cannot be played (one order only)</source>
        <translation>Any order: no se puede jugar (un solo orden)</translation>
    </message>
    <message>
        <source>Any order (%1 orders): %2</source>
        <translation>Any order (%1 órdenes): %2</translation>
    </message>
    <message>
        <source>Match %1</source>
        <translation>Acierta %1</translation>
    </message>
    <message>
        <source>Match %1 + %2</source>
        <translation>Acierta %1 + %2</translation>
    </message>
    <message>
        <source>Exact order</source>
        <translation>Exact order</translation>
    </message>
    <message>
        <source>Any order, %1 orders</source>
        <translation>Any order, %1 órdenes</translation>
    </message>
    <message>
        <source>Played %1: %2</source>
        <translation>Jugadas %1: %2</translation>
    </message>
    <message>
        <source>winning bets %1 of %2%3</source>
        <translation>apuestas ganadoras %1 de %2%3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>fixed prizes %1</source>
        <translation>premios fijos %1</translation>
    </message>
    <message>
        <source>listed apart, not certain: %1 in estimated or capped prizes as published</source>
        <translation>aparte, no seguro: %1 en premios estimados o con tope según lo publicado</translation>
    </message>
    <message>
        <source>jackpot won by 1 bet: the amount announced for the draw, shared among its winners</source>
        <translation>premio mayor ganado por 1 apuesta: el monto anunciado para el sorteo, repartido entre sus ganadores</translation>
    </message>
    <message>
        <source>jackpot won by %1 bets: the amount announced for the draw, shared among its winners</source>
        <translation>premio mayor ganado por %1 apuestas: el monto anunciado para el sorteo, repartido entre sus ganadores</translation>
    </message>
    <message>
        <source>%1 x %2 (each worth one %3 play; not cash)</source>
        <translation>%1 x %2 (cada uno vale una jugada de %3; no es efectivo)</translation>
    </message>
    <message>
        <source>%1 in base prizes, each times its play&apos;s multiplier (%2); type the multipliers to see them</source>
        <translation>%1 en premios base, cada uno por el multiplicador de su jugada (%2); escriba los multiplicadores para verlos</translation>
    </message>
    <message>
        <source>cost %1, net %2</source>
        <translation>costo %1, neto %2</translation>
    </message>
    <message>
        <source>1 bet could not be read and was not checked</source>
        <translation>1 apuesta no se pudo leer y no se comprobó</translation>
    </message>
    <message>
        <source>%1 bets could not be read and were not checked</source>
        <translation>%1 apuestas no se pudieron leer y no se comprobaron</translation>
    </message>
    <message>
        <source>Add-ons the program does not make (%1) are not checked.</source>
        <translation>No se comprueban los complementos que el programa no hace (%1).</translation>
    </message>
    <message>
        <source>prizes as published on %1; the lottery&apos;s own results are final</source>
        <translation>premios según lo publicado el %1; los resultados de la propia lotería son los definitivos</translation>
    </message>
    <message>
        <source>1 number, fewer than the %1 of one bet</source>
        <translation>1 número, menos que los %1 de una apuesta</translation>
    </message>
    <message>
        <source>%1 numbers, fewer than the %2 of one bet</source>
        <translation>%1 números, menos que los %2 de una apuesta</translation>
    </message>
    <message>
        <source>%1 numbers, more than the %2 a wheel may have</source>
        <translation>%1 números, más que los %2 que puede tener una rueda</translation>
    </message>
    <message>
        <source>The favourite numbers cannot be wheeled: %1.</source>
        <translation>Los números favoritos no se pueden combinar en una rueda: %1.</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Bet #%1</source>
        <translation>Apuesta n.º %1</translation>
    </message>
    <message>
        <source>1 changed draw of %1 found by the automatic update waits for your answer.</source>
        <translation>1 sorteo cambiado de %1 hallado por la actualización automática espera su respuesta.</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1 si salen %2</translation>
    </message>
    <message>
        <source>1 bet</source>
        <translation>1 apuesta</translation>
    </message>
    <message>
        <source>%1 bets</source>
        <translation>%1 apuestas</translation>
    </message>
    <message>
        <source>1 number chosen</source>
        <translation>1 número elegido</translation>
    </message>
    <message>
        <source>%1 numbers chosen</source>
        <translation>%1 números elegidos</translation>
    </message>
    <message>
        <source>a bet needs at least one number</source>
        <translation>una apuesta necesita al menos un número</translation>
    </message>
    <message>
        <source>%1 is no guarantee: a bet must match at least 1 number</source>
        <translation>%1 no es una garantía: una apuesta debe acertar al menos 1 número</translation>
    </message>
    <message>
        <source>%1 is impossible: a bet cannot match more numbers than are drawn</source>
        <translation>%1 es imposible: una apuesta no puede acertar más números de los que salen</translation>
    </message>
    <message>
        <source>%1 is impossible: a bet holds only 1 number</source>
        <translation>%1 es imposible: una apuesta tiene solo 1 número</translation>
    </message>
    <message>
        <source>%1 is impossible: a bet holds only %2 numbers</source>
        <translation>%1 es imposible: una apuesta tiene solo %2 números</translation>
    </message>
    <message>
        <source>%1 is impossible with 1 number: at most 1 of them can be drawn</source>
        <translation>%1 es imposible con 1 número: puede salir como mucho 1 de ellos</translation>
    </message>
    <message>
        <source>%1 is impossible with %2 numbers: at most %2 of them can be drawn</source>
        <translation>%1 es imposible con %2 números: pueden salir como mucho %2 de ellos</translation>
    </message>
    <message>
        <source>%1 is impossible: the game draws %2 numbers</source>
        <translation>%1 es imposible: el juego sortea %2 números</translation>
    </message>
    <message>
        <source>%1 with %2 numbers has %3 sets of %4 drawn numbers to cover, more than the %5 the designer can follow</source>
        <translation>%1 con %2 números tiene %3 conjuntos de %4 números sorteados que cubrir, más que los %5 que el diseñador puede seguir</translation>
    </message>
    <message>
        <source>the wheel would need at least %1 bets, more than the %2 a wheel may have</source>
        <translation>la rueda necesitaría al menos %1 apuestas, más que las %2 que puede tener una rueda</translation>
    </message>
    <message>
        <source>proving the wheel would take at least %1 checks of a set of drawn numbers against a bet, more than the %2 allowed</source>
        <translation>demostrar la rueda llevaría al menos %1 comprobaciones de un conjunto de números sorteados contra una apuesta, más que las %2 permitidas</translation>
    </message>
    <message>
        <source>the wheel would need more than %1 bets</source>
        <translation>la rueda necesitaría más de %1 apuestas</translation>
    </message>
    <message>
        <source>the wheel would need more than %1 bets, and proving it more than %2 checks of a set of drawn numbers against a bet</source>
        <translation>la rueda necesitaría más de %1 apuestas, y demostrarla más de %2 comprobaciones de un conjunto de números sorteados contra una apuesta</translation>
    </message>
    <message>
        <source>the time budget ended before a first wheel was complete</source>
        <translation>el tiempo disponible se acabó antes de completar una primera rueda</translation>
    </message>
    <message>
        <source>the wheel found leaves %1 sets of %2 drawn numbers without %3 matches; it is not returned</source>
        <translation>la rueda encontrada deja %1 conjuntos de %2 números sorteados sin %3 aciertos; no se entrega</translation>
    </message>
    <message>
        <source>at least one bet</source>
        <translation>al menos una apuesta</translation>
    </message>
    <message>
        <source>Schönheim bound</source>
        <translation>cota de Schönheim</translation>
    </message>
    <message>
        <source>counting bound</source>
        <translation>cota por conteo</translation>
    </message>
    <message>
        <source>union bound</source>
        <translation>cota de la unión</translation>
    </message>
    <message>
        <source>Turán bound</source>
        <translation>cota de Turán</translation>
    </message>
    <message>
        <source>%1 on the complements</source>
        <translation>%1 sobre los complementos</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (de %2)</translation>
    </message>
    <message>
        <source>%1, the fewest possible: no wheel has fewer than %2.</source>
        <translation>%1, lo mínimo posible: ninguna rueda tiene menos de %2.</translation>
    </message>
    <message>
        <source>The %1 s time budget ended the search at %2; no wheel has fewer than %3.</source>
        <translation>El tiempo disponible de %1 s terminó la búsqueda en %2; ninguna rueda tiene menos de %3.</translation>
    </message>
    <message>
        <source>The %1 ms time budget ended the search at %2; no wheel has fewer than %3.</source>
        <translation>El tiempo disponible de %1 ms terminó la búsqueda en %2; ninguna rueda tiene menos de %3.</translation>
    </message>
    <message>
        <source>The budget of %1 moves ended the search at %2; no wheel has fewer than %3.</source>
        <translation>El límite de %1 movimientos terminó la búsqueda en %2; ninguna rueda tiene menos de %3.</translation>
    </message>
    <message>
        <source>%1, proven: every %2-subset checked (%3 sets of %2 of your %4 numbers); guarantee %5.</source>
        <translation>%1, demostrada: se comprobaron todos los subconjuntos de %2 (%3 conjuntos de %2 de sus %4 números); garantía %5.</translation>
    </message>
    <message>
        <source>Lower bound: %1 (%2).</source>
        <translation>Cota inferior: %1 (%2).</translation>
    </message>
    <message>
        <source>Cost of one play: %1 (%2 at %3).</source>
        <translation>Costo de una jugada: %1 (%2 a %3).</translation>
    </message>
    <message>
        <source>The shipped wheel for %1 numbers: %2 (it guarantees %3).</source>
        <translation>La rueda incluida para %1 números: %2 (garantiza %3).</translation>
    </message>
    <message>
        <source>Started from the shipped design %1.</source>
        <translation>Se partió del diseño incluido %1.</translation>
    </message>
    <message>
        <source>&quot;3 if 5&quot;: whenever 5 of your numbers are drawn, some bet holds 3</source>
        <translation>&quot;3 si salen 5&quot;: siempre que salgan 5 de sus números, alguna apuesta tiene 3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a guarantee: write it as &quot;3 if 5&quot; (3 matched whenever 5 of your numbers are drawn).</source>
        <translation>&quot;%1&quot; no es una garantía: escríbala como &quot;3 si salen 5&quot; (3 aciertos siempre que salgan 5 de sus números).</translation>
    </message>
    <message>
        <source>The wheel cannot be built: %1.</source>
        <translation>La rueda no se puede construir: %1.</translation>
    </message>
    <message>
        <source>Building a first wheel...</source>
        <translation>Construyendo una primera rueda...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Searching: %1 so far; no wheel has fewer than %2.</source>
        <translation>Buscando: %1 por ahora; ninguna rueda tiene menos de %2.</translation>
    </message>
    <message>
        <source>Proving %1: checking every set of %2 drawn numbers...</source>
        <translation>Demostrando %1: comprobando cada conjunto de %2 números sorteados...</translation>
    </message>
    <message>
        <source>Cancelled; no wheel was built.</source>
        <translation>Cancelado; no se construyó ninguna rueda.</translation>
    </message>
    <message>
        <source>No wheel was built.</source>
        <translation>No se construyó ninguna rueda.</translation>
    </message>
    <message>
        <source>Built: %1.</source>
        <translation>Construida: %1.</translation>
    </message>
    <message>
        <source>Favourite numbers typed</source>
        <translation>Números favoritos escritos</translation>
    </message>
    <message>
        <source>Favourite numbers</source>
        <translation>Números favoritos</translation>
    </message>
    <message>
        <source>Numbers chosen</source>
        <translation>Números elegidos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Extra ball</source>
        <translation>Bola adicional</translation>
    </message>
    <message>
        <source>the file holds no rows</source>
        <translation>el archivo no tiene filas</translation>
    </message>
    <message>
        <source>this is a %1 results file, not a %2 one</source>
        <translation>este es un archivo de resultados de %1, no de %2</translation>
    </message>
    <message>
        <source>this is an %1 results file, not a %2 one</source>
        <translation>este es un archivo de resultados de %1, no de %2</translation>
    </message>
    <message>
        <source>this is a %1 results file, not an %2 one</source>
        <translation>este es un archivo de resultados de %1, no de %2</translation>
    </message>
    <message>
        <source>this is not a Texas Lottery results file (no row starts with &apos;%1&apos; or another game&apos;s name)</source>
        <translation>este no es un archivo de resultados de la Lotería de Texas (ninguna fila empieza con &apos;%1&apos; ni con el nombre de otro juego)</translation>
    </message>
    <message>
        <source>a %1 row in a %2 file</source>
        <translation>una fila de %1 en un archivo de %2</translation>
    </message>
    <message>
        <source>an %1 row in a %2 file</source>
        <translation>una fila de %1 en un archivo de %2</translation>
    </message>
    <message>
        <source>a %1 row in an %2 file</source>
        <translation>una fila de %1 en un archivo de %2</translation>
    </message>
    <message>
        <source>no game name</source>
        <translation>falta el nombre del juego</translation>
    </message>
    <message>
        <source>%1 is not a game name</source>
        <translation>%1 no es el nombre de un juego</translation>
    </message>
    <message>
        <source>%1 column, too few for a date</source>
        <translation>%1 columna, muy pocas para una fecha</translation>
    </message>
    <message>
        <source>%1 columns, too few for a date</source>
        <translation>%1 columnas, muy pocas para una fecha</translation>
    </message>
    <message>
        <source>%1 is not a real date</source>
        <translation>%1 no es una fecha válida</translation>
    </message>
    <message>
        <source>%1 is after today</source>
        <translation>%1 es posterior a hoy</translation>
    </message>
    <message>
        <source>no %1 rules known for %2 (the first known draw is %3)</source>
        <translation>no se conocen reglas de %1 para el %2 (el primer sorteo conocido es del %3)</translation>
    </message>
    <message>
        <source>%1 columns, not the %2 a %3 row of %4 needs</source>
        <translation>%1 columnas, no las %2 que necesita una fila de %3 del %4</translation>
    </message>
    <message>
        <source>%1 columns, not the %2 an %3 row of %4 needs</source>
        <translation>%1 columnas, no las %2 que necesita una fila de %3 del %4</translation>
    </message>
    <message>
        <source>no draw time (%1) after &apos;%2&apos;</source>
        <translation>falta la hora del sorteo (%1) después de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not a draw time (%2)</source>
        <translation>%1 no es una hora de sorteo (%2)</translation>
    </message>
    <message>
        <source>a number of ten digits or more</source>
        <translation>un número de diez dígitos o más</translation>
    </message>
    <message>
        <source>%1 %2, but no %1 was drawn on %3</source>
        <translation>%1 %2, pero el %3 no se sorteó ningún %1</translation>
    </message>
    <message>
        <source>%1 %2 is not one drawn on %3 (%4)</source>
        <translation>%1 %2 no es uno de los sorteados el %3 (%4)</translation>
    </message>
    <message>
        <source>a second, different draw for %1 (the first is on line %2)</source>
        <translation>un segundo sorteo distinto para %1 (el primero está en la línea %2)</translation>
    </message>
    <message>
        <source>%1 No draws were imported.</source>
        <translation>%1 No se importó ningún sorteo.</translation>
    </message>
</context>
</TS>
