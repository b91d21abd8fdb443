<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The status bar&apos;s name for screen readers: its own, then the message it shows.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Bmi</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB.</source>
        <translation>Die Datei ist größer als 1 MB.</translation>
    </message>
    <message>
        <source>Underweight</source>
        <translation>Untergewicht</translation>
    </message>
    <message>
        <source>Desirable</source>
        <translation>Wünschenswert</translation>
    </message>
    <message>
        <source>Health Risks</source>
        <translation>Gesundheitsrisiken</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Adipositas</translation>
    </message>
    <message>
        <source>Extremely Obese</source>
        <translation>Extreme Adipositas</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields.</source>
        <translation>Zeile %1 hat mehr als %2 Felder.</translation>
    </message>
</context>
<context>
    <name>BmiChartGrid</name>
    <message>
        <source>BMI chart</source>
        <translation>BMI-Tabelle</translation>
    </message>
</context>
<context>
    <name>BmiChartModel</name>
    <message>
        <source>BMI &gt;&gt;</source>
        <translation>BMI &gt;&gt;</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Größe (Zoll)</translation>
    </message>
    <message>
        <source>WEIGHT IN POUNDS</source>
        <translation>GEWICHT IN PFUND</translation>
    </message>
</context>
<context>
    <name>BmiPage</name>
    <message>
        <source>centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Save as Today&apos;s Weight</source>
        <translation>Als heutiges Gewicht speichern</translation>
    </message>
    <message>
        <source>Today&apos;s weight, %1 %2, was saved.</source>
        <translation>Das heutige Gewicht, %1 %2, wurde gespeichert.</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Calculate BMI</source>
        <translation>BMI berechnen</translation>
    </message>
    <message>
        <source>According to the Panel on Energy, Obesity, and Body Weight Standards as published in American Journal of Clinical Nutrition, your category is:</source>
        <translation>Nach dem Panel on Energy, Obesity, and Body Weight Standards, veröffentlicht im American Journal of Clinical Nutrition, gehören Sie zur Kategorie:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Please enter a valid weight!</source>
        <translation>Bitte geben Sie ein gültiges Gewicht ein!</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Bitte wählen Sie eine gültige Größe!</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg).</source>
        <translation>Ein Körpergewicht wird nur von 50 bis 1.000 lb (22,7 bis 453,6 kg) gespeichert.</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Bitte wählen Sie eine gültige Größe!</translation>
    </message>
</context>
<context>
    <name>BodyWeightChart</name>
    <message>
        <source>Body weight chart</source>
        <translation>Körpergewichtsdiagramm</translation>
    </message>
    <message>
        <source>Body Weight and BMI</source>
        <translation>Körpergewicht und BMI</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Gewicht (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
</context>
<context>
    <name>BodyWeightWindow</name>
    <message>
        <source>Body Weight</source>
        <translation>Körpergewicht</translation>
    </message>
    <message>
        <source>No weight saved yet: &quot;Save as Today&apos;s Weight&quot; on the Body Mass Index tab keeps one a day.</source>
        <translation>Noch kein Gewicht gespeichert: „Als heutiges Gewicht speichern“ auf der Seite Body-Mass-Index speichert eines pro Tag.</translation>
    </message>
    <message>
        <source>Saved weights</source>
        <translation>Gespeicherte Gewichte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the chosen weight</source>
        <translation>Das gewählte Gewicht löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Gewicht (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>Delete the weight saved on %1?</source>
        <translation>Das am %1 gespeicherte Gewicht löschen?</translation>
    </message>
</context>
<context>
    <name>CalendarMonthModel</name>
    <message>
        <source>no workout</source>
        <translation>kein Training</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <source>%1, custom workout</source>
        <translation>%1, eigenes Training</translation>
    </message>
    <message>
        <source>C</source>
        <translation>E</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>imported workout</source>
        <translation>importiertes Training</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Trainingstage</translation>
    </message>
    <message>
        <source>Show in My Workouts</source>
        <translation>In „Meine Trainings“ zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>✔ done    ✘ not done    ? not reviewed    C custom    I imported</source>
        <translation>✔ erledigt    ✘ nicht erledigt    ? nicht bewertet    E eigenes    I importiert</translation>
    </message>
</context>
<context>
    <name>CalorieChart</name>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Calories of the last 31 diary days</source>
        <translation>Kalorien der letzten 31 Tagebuchtage</translation>
    </message>
</context>
<context>
    <name>CalorieCounterPage</name>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Fett (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Ballaststoffe (g)</translation>
    </message>
    <message>
        <source>Calorie goal</source>
        <translation>Kalorienziel</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Eiweißziel</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Fettziel</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Kohlenhydratziel</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>The foods eaten in the last 14 days, the most frequent first</source>
        <translation>Die in den letzten 14 Tagen gegessenen Lebensmittel, die häufigsten zuerst</translation>
    </message>
    <message>
        <source>Edit Food...</source>
        <translation>Lebensmittel bearbeiten...</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Lebensmittel löschen</translation>
    </message>
    <message>
        <source>No food was eaten in the last 14 days.</source>
        <translation>In den letzten 14 Tagen wurde nichts gegessen.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your foods? The diary keeps what you ate of it.</source>
        <translation>„%1“ aus Ihren Lebensmitteln löschen? Das Tagebuch behält, was Sie davon gegessen haben.</translation>
    </message>
    <message>
        <source>%1 (%2 g)</source>
        <translation>%1 (%2 g)</translation>
    </message>
    <message>
        <source>Type Name Of Food Eaten Here... </source>
        <translation>Lebensmittel eingeben...</translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>KALORIEN GESAMT</translation>
    </message>
    <message>
        <source>Food search</source>
        <translation>Lebensmittelsuche</translation>
    </message>
    <message>
        <source>FIND</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <source>Info / 100g</source>
        <translation>Info / 100 g</translation>
    </message>
    <message>
        <source>Portion (g)</source>
        <translation>Portion (g)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Diary day</source>
        <translation>Tagebuchtag</translation>
    </message>
    <message>
        <source>remember to save after modifying an entry...</source>
        <translation>nach dem Ändern eines Eintrags speichern...</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Aus %1 entfernen</translation>
    </message>
    <message>
        <source>No records were found!</source>
        <translation>Keine Einträge gefunden!</translation>
    </message>
    <message>
        <source>You cannot delete an empty list!</source>
        <translation>Eine leere Liste kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>%1 calories</source>
        <translation>%1 Kalorien</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryModel</name>
    <message>
        <source>PROTEIN (g)</source>
        <translation>EIWEISS (g)</translation>
    </message>
    <message>
        <source>FAT (g)</source>
        <translation>FETT (g)</translation>
    </message>
    <message>
        <source>CARBOHYDRATE (g)</source>
        <translation>KOHLENH. (g)</translation>
    </message>
    <message>
        <source>%1, over the goal of %2</source>
        <translation>%1, über dem Ziel von %2</translation>
    </message>
    <message>
        <source>%1, incomplete: a food has no value</source>
        <translation>%1, unvollständig: ein Lebensmittel hat keinen Wert</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>FRÜHSTÜCK</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>MITTAGESSEN</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>ABENDESSEN</translation>
    </message>
    <message>
        <source>SNACKS</source>
        <translation>SNACKS</translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>GESAMT (kcal)</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryPage</name>
    <message>
        <source>Calorie history</source>
        <translation>Kalorienverlauf</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>es kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The record that begins on line %1 has a quote that is never closed.</source>
        <translation>Der Datensatz ab Zeile %1 hat ein Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has text after a closing quote.</source>
        <translation>Der Datensatz ab Zeile %1 hat Text nach einem schließenden Anführungszeichen.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has a quote inside a field that does not begin with one.</source>
        <translation>Der Datensatz ab Zeile %1 hat ein Anführungszeichen in einem Feld, das nicht mit einem beginnt.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The record that begins on line %1 is far longer than a record can be: a quote may never be closed.</source>
        <translation>Der Datensatz ab Zeile %1 ist weit länger, als ein Datensatz sein kann: Vielleicht wird ein Anführungszeichen nie geschlossen.</translation>
    </message>
</context>
<context>
    <name>DailyGoals</name>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Calorie goal (kcal) is needed for goals as shares of it.</source>
        <translation>Für Ziele als Anteile des Kalorienziels wird ein Kalorienziel (kcal) benötigt.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation>Die Anteile ergeben zusammen %1 %, nicht 100 %.</translation>
    </message>
    <message>
        <source>Protein (%1)</source>
        <translation>Eiweiß (%1)</translation>
    </message>
    <message>
        <source>Fat (%1)</source>
        <translation>Fett (%1)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Kohlenhydrate (%1)</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Kalorienziel (kcal)</translation>
    </message>
</context>
<context>
    <name>DailyReport</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 Sätze mit je %1 Wdh.</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 - %2 - Custom workout from %3</source>
        <translation>%1 - %2 - Eigenes Training von %3</translation>
    </message>
    <message>
        <source>Daily Workout from %1</source>
        <translation>Tagestraining von %1</translation>
    </message>
    <message>
        <source>%1 - Page 1</source>
        <translation>%1 - Seite 1</translation>
    </message>
    <message>
        <source>%1 - Page 2</source>
        <translation>%1 - Seite 2</translation>
    </message>
</context>
<context>
    <name>DaysListPrinting</name>
    <message>
        <source>Workout Date</source>
        <translation>Trainingsdatum</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Trainingsziel</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensitätsstufe</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Gestriges Training erledigt</translation>
    </message>
    <message>
        <source>Previous Workouts</source>
        <translation>Frühere Trainings</translation>
    </message>
</context>
<context>
    <name>EnteredValue</name>
    <message>
        <source>above 0</source>
        <translation>über 0</translation>
    </message>
    <message>
        <source>from 0</source>
        <translation>ab 0</translation>
    </message>
    <message>
        <source>%1 must be a number %2 up to %3.</source>
        <translation>%1 muss eine Zahl %2 bis %3 sein.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Flat Bench Press</source>
        <translation>Bankdrücken</translation>
    </message>
    <message>
        <source>Incline Bench Press</source>
        <translation>Schrägbankdrücken</translation>
    </message>
    <message>
        <source>Decline Bench Press</source>
        <translation>Negativbankdrücken</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Press</source>
        <translation>Bankdrücken (Kurzhantel)</translation>
    </message>
    <message>
        <source>Dumbell Incline Bench Press</source>
        <translation>Schrägbankdrücken (Kurzhantel)</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Flys</source>
        <translation>Kurzhantel-Fliegende</translation>
    </message>
    <message>
        <source>Tricep Cable Push Down</source>
        <translation>Trizepsdrücken am Kabel</translation>
    </message>
    <message>
        <source>Tricep Kickback</source>
        <translation>Trizeps-Kickback</translation>
    </message>
    <message>
        <source>Tricep Behind The Back Curls</source>
        <translation>Trizepsstrecken hinterm Rücken</translation>
    </message>
    <message>
        <source>Machine Lat Pull Down</source>
        <translation>Latziehen an der Maschine</translation>
    </message>
    <message>
        <source>Behind The Back Lat Pulldown</source>
        <translation>Latziehen zum Nacken</translation>
    </message>
    <message>
        <source>Seated Cable Row</source>
        <translation>Kabelrudern sitzend</translation>
    </message>
    <message>
        <source>T Bar Rows</source>
        <translation>T-Bar-Rudern</translation>
    </message>
    <message>
        <source>Standing Curl</source>
        <translation>Bizepscurls stehend</translation>
    </message>
    <message>
        <source>Alternate Dumbbell Curl</source>
        <translation>Kurzhantelcurls im Wechsel</translation>
    </message>
    <message>
        <source>Machine Curls</source>
        <translation>Bizepscurls an der Maschine</translation>
    </message>
    <message>
        <source>Forearm Reverse Curls</source>
        <translation>Reverse Curls</translation>
    </message>
    <message>
        <source>Forearm Wrist Flexion</source>
        <translation>Handgelenkbeugen</translation>
    </message>
    <message>
        <source>Machine Squat</source>
        <translation>Kniebeugen an der Maschine</translation>
    </message>
    <message>
        <source>Machine Leg Press</source>
        <translation>Beinpresse</translation>
    </message>
    <message>
        <source>Machine Leg Extensions</source>
        <translation>Beinstrecker</translation>
    </message>
    <message>
        <source>Machine Leg Curls</source>
        <translation>Beinbeuger</translation>
    </message>
    <message>
        <source>Machine Hip Adduction</source>
        <translation>Adduktorenmaschine</translation>
    </message>
    <message>
        <source>Machine Calf Raises</source>
        <translation>Wadenheben an der Maschine</translation>
    </message>
    <message>
        <source>Machine Seated Calf Raise</source>
        <translation>Wadenheben sitzend</translation>
    </message>
    <message>
        <source>Machine Crunches</source>
        <translation>Crunches an der Maschine</translation>
    </message>
    <message>
        <source>Leg Raises</source>
        <translation>Beinheben</translation>
    </message>
    <message>
        <source>Machine Shoulder Press</source>
        <translation>Schulterpresse</translation>
    </message>
    <message>
        <source>Side Dumbell Raises</source>
        <translation>Kurzhantel-Seitheben</translation>
    </message>
    <message>
        <source>Front Dumbell Raises</source>
        <translation>Kurzhantel-Frontheben</translation>
    </message>
    <message>
        <source>Barbell Upright Rows</source>
        <translation>Aufrechtes Rudern (Langhantel)</translation>
    </message>
    <message>
        <source>Dumbbell Shoulder Shrugs</source>
        <translation>Kurzhantel-Shrugs</translation>
    </message>
    <message>
        <source>Dumbell Upright Rows</source>
        <translation>Aufrechtes Rudern (Kurzhantel)</translation>
    </message>
    <message>
        <source>Reverse Crunches</source>
        <translation>Reverse Crunches</translation>
    </message>
    <message>
        <source>Side Dumbell Bends</source>
        <translation>Kurzhantel-Seitbeugen</translation>
    </message>
    <message>
        <source>Hanging Leg Raise</source>
        <translation>Hängendes Beinheben</translation>
    </message>
    <message>
        <source>Machine Dips</source>
        <translation>Dips an der Maschine</translation>
    </message>
    <message>
        <source>30 Minute Treadmill</source>
        <translation>30 Minuten Laufband</translation>
    </message>
    <message>
        <source>Eliptical Machine</source>
        <translation>Crosstrainer</translation>
    </message>
    <message>
        <source>25 Minute Treadmill</source>
        <translation>25 Minuten Laufband</translation>
    </message>
    <message>
        <source>Stair Stepper</source>
        <translation>Stepper</translation>
    </message>
    <message>
        <source>Standing Forearm Reverse Curls</source>
        <translation>Reverse Curls stehend</translation>
    </message>
    <message>
        <source>20 Minute Treadmill</source>
        <translation>20 Minuten Laufband</translation>
    </message>
    <message>
        <source>10 Minute Treadmill</source>
        <translation>10 Minuten Laufband</translation>
    </message>
</context>
<context>
    <name>ExerciseChanges</name>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation>Die Übung %1 ist nicht im Katalog</translation>
    </message>
</context>
<context>
    <name>ExerciseMatcher</name>
    <message>
        <source>The list of exercise names could not be read.</source>
        <translation>Die Liste der Übungsnamen konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>BrawnQuest cannot make its lock file %1 in the data folder (%2), so it cannot keep a second copy of BrawnQuest from using the same workouts.

BrawnQuest starts anyway: until the lock file can be made, run only one copy of BrawnQuest with this folder.

Data folder: %3</source>
        <translation>BrawnQuest kann seine Sperrdatei %1 im Datenordner nicht anlegen (%2) und daher nicht verhindern, dass eine zweite Instanz von BrawnQuest dieselben Trainings verwendet.

BrawnQuest startet trotzdem: Solange die Sperrdatei nicht angelegt werden kann, starten Sie BrawnQuest mit diesem Ordner nur einmal.

Datenordner: %3</translation>
    </message>
    <message>
        <source>BrawnQuest is already running with this data folder.

Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.

Data folder: %1</source>
        <translation>BrawnQuest läuft bereits mit diesem Datenordner.

Wechseln Sie zum geöffneten BrawnQuest-Fenster oder schließen Sie es und starten Sie BrawnQuest erneut.

Datenordner: %1</translation>
    </message>
</context>
<context>
    <name>FoodGrid</name>
    <message>
        <source>Foods found</source>
        <translation>Gefundene Lebensmittel</translation>
    </message>
</context>
<context>
    <name>FoodSearch</name>
    <message>
        <source>%1 (my food)</source>
        <translation>%1 (eigenes)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>FoodWindow</name>
    <message>
        <source>Edit Food</source>
        <translation>Lebensmittel bearbeiten</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Neues Lebensmittel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serving (optional)</source>
        <translation>Portion (optional)</translation>
    </message>
    <message>
        <source>1 slice</source>
        <translation>1 Scheibe</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Portion (g)</translation>
    </message>
    <message>
        <source>%1 per 100 g</source>
        <translation>%1 pro 100 g</translation>
    </message>
</context>
<context>
    <name>Generation</name>
    <message>
        <source>Did not find exercises for today!</source>
        <translation>Für heute wurden keine Übungen gefunden!</translation>
    </message>
    <message>
        <source>Goal was successfully changed from %1 to %2</source>
        <translation>Das Ziel wurde erfolgreich von %1 auf %2 geändert</translation>
    </message>
</context>
<context>
    <name>Goal</name>
    <message>
        <source>Body Building</source>
        <translation>Muskelaufbau</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Abnehmen</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Custom Workout</source>
        <translation>Eigenes Training</translation>
    </message>
</context>
<context>
    <name>GoalsWindow</name>
    <message>
        <source>Daily Goals</source>
        <translation>Tagesziele</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Kalorienziel (kcal)</translation>
    </message>
    <message>
        <source>Macros in grams</source>
        <translation>Makros in Gramm</translation>
    </message>
    <message>
        <source>Macros as % of the calorie goal</source>
        <translation>Makros in % des Kalorienziels</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Eiweißziel</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Fettziel</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Kohlenhydratziel</translation>
    </message>
</context>
<context>
    <name>HeartRatePage</name>
    <message>
        <source>About the training zones</source>
        <translation>Über die Trainingszonen</translation>
    </message>
    <message>
        <source>ENTER YOUR CURRENT RHR</source>
        <translation>GEBEN SIE IHREN RUHEPULS</translation>
    </message>
    <message>
        <source>AND AGE</source>
        <translation>UND IHR ALTER EIN</translation>
    </message>
    <message>
        <source>Calculate My Zones</source>
        <translation>Meine Zonen berechnen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>RESTING HEART RATE</source>
        <translation>RUHEPULS</translation>
    </message>
    <message>
        <source>CURRENT HEART RATE</source>
        <translation>AKTUELLER PULS</translation>
    </message>
    <message>
        <source>Age must be greater than 15 years</source>
        <translation>Das Alter muss über 15 Jahren liegen</translation>
    </message>
    <message>
        <source>Current heart rate: %1</source>
        <translation>Aktueller Puls: %1</translation>
    </message>
</context>
<context>
    <name>HeartRateZones</name>
    <message>
        <source>&apos;%1&apos; is too large for a heart rate</source>
        <translation>„%1“ ist zu groß für eine Herzfrequenz</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Workout Date</source>
        <translation>Trainingsdatum</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Trainingsziel</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensitätsstufe</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Gestriges Training erledigt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation>Nicht erledigt</translation>
    </message>
    <message>
        <source>WorkOut Date</source>
        <translation>Trainingsdatum</translation>
    </message>
    <message>
        <source>Exercise Performed</source>
        <translation>Ausgeführte Übung</translation>
    </message>
    <message>
        <source>Intensity Type</source>
        <translation>Intensitätsart</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Trainingstage</translation>
    </message>
    <message>
        <source>Exercises of the selected workout</source>
        <translation>Übungen des gewählten Trainings</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Meine Tagesnotizen</translation>
    </message>
    <message>
        <source>Add Notes for the selected workout</source>
        <translation>Notizen zum gewählten Training</translation>
    </message>
    <message>
        <source>First workout</source>
        <translation>Erstes Training</translation>
    </message>
    <message>
        <source>Previous Workout</source>
        <translation>Voriges Training</translation>
    </message>
    <message>
        <source>Next Workout</source>
        <translation>Nächstes Training</translation>
    </message>
    <message>
        <source>Last Workout</source>
        <translation>Letztes Training</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>Imported, read-only</source>
        <translation>Importiert, schreibgeschützt</translation>
    </message>
    <message>
        <source>Imported workouts are read-only: they take no notes.</source>
        <translation>Importierte Trainings sind schreibgeschützt: Notizen sind dafür nicht möglich.</translation>
    </message>
</context>
<context>
    <name>HttpModule</name>
    <message>
        <source>The answer from %1 was broken off: it is larger than %2.</source>
        <translation>Die Antwort von %1 wurde abgebrochen, weil sie größer als %2 ist.</translation>
    </message>
</context>
<context>
    <name>HttpReplyReader</name>
    <message>
        <source>the connection was closed before the whole answer had arrived</source>
        <translation>die Verbindung wurde geschlossen, bevor die ganze Antwort eingetroffen war</translation>
    </message>
    <message>
        <source>it does not begin with an HTTP status line</source>
        <translation>sie beginnt nicht mit einer HTTP-Statuszeile</translation>
    </message>
    <message>
        <source>a piece of the body is longer than it said</source>
        <translation>ein Stück des Inhalts ist länger als angegeben</translation>
    </message>
    <message>
        <source>its length &quot;%1&quot; is not a number</source>
        <translation>ihre Länge „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the size of a piece of the body, &quot;%1&quot;, is not a number</source>
        <translation>die Größe eines Stücks des Inhalts, „%1“, ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>„%1“ wird gelesen...</translation>
    </message>
    <message>
        <source>The workouts of &quot;%1&quot; were imported.</source>
        <translation>Die Trainings aus „%1“ wurden importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no set the database does not have.</source>
        <translation>„%1“ enthält keinen Satz, den die Datenbank nicht schon hat.</translation>
    </message>
    <message>
        <source>Sets added: %1</source>
        <translation>Hinzugefügte Sätze: %1</translation>
    </message>
    <message>
        <source>Sets already there from an earlier import: %1</source>
        <translation>Sätze, die schon aus einem früheren Import vorhanden sind: %1</translation>
    </message>
    <message>
        <source>Sets of days the database already has: %1</source>
        <translation>Sätze von Tagen, die die Datenbank schon hat: %1</translation>
    </message>
    <message>
        <source>Rows skipped: %1</source>
        <translation>Ausgelassene Zeilen: %1</translation>
    </message>
    <message>
        <source>Import Workouts...</source>
        <translation>Trainings importieren...</translation>
    </message>
    <message>
        <source>Remove Imported Workouts...</source>
        <translation>Importierte Trainings entfernen...</translation>
    </message>
    <message>
        <source>Import Workouts</source>
        <translation>Trainings importieren</translation>
    </message>
    <message>
        <source>Workout exports (*.csv *.txt);;All files (*)</source>
        <translation>Trainingsexporte (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird importiert...</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was added.</source>
        <translation>Der Import wurde abgebrochen: Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>ImportPreviewWindow</name>
    <message>
        <source>your earlier choice</source>
        <translation>Ihre frühere Wahl</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>gleicher Name</translation>
    </message>
    <message>
        <source>similar name</source>
        <translation>ähnlicher Name</translation>
    </message>
    <message>
        <source>another name for it</source>
        <translation>anderer Name dafür</translation>
    </message>
    <message>
        <source>kept unmapped before</source>
        <translation>früher nicht zugeordnet</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>kilograms, as the file says</source>
        <translation>Kilogramm, laut Datei</translation>
    </message>
    <message>
        <source>pounds, as the file says</source>
        <translation>Pfund, laut Datei</translation>
    </message>
    <message>
        <source>given on each row, both units occur</source>
        <translation>in jeder Zeile angegeben, beide Einheiten kommen vor</translation>
    </message>
    <message>
        <source>given on each row</source>
        <translation>in jeder Zeile angegeben</translation>
    </message>
    <message>
        <source>Import Workouts: %1</source>
        <translation>Trainings importieren: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Weights in this file are in</source>
        <translation>Die Gewichte dieser Datei sind in</translation>
    </message>
    <message>
        <source>The file does not say; the app that wrote it used the unit it was set to.</source>
        <translation>Die Datei sagt es nicht; die App, die sie geschrieben hat, verwendete die dort eingestellte Einheit.</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Weights in:</source>
        <translation>Gewichte in:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Ausgelassene Zeilen</translation>
    </message>
    <message>
        <source>Exercises in the file</source>
        <translation>Übungen in der Datei</translation>
    </message>
    <message>
        <source>Catalogue exercise</source>
        <translation>Übung im Katalog</translation>
    </message>
    <message>
        <source>Found by</source>
        <translation>Gefunden über</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Nicht im Katalog</translation>
    </message>
    <message>
        <source>Pick the catalogue exercise each name stands for, or keep it unmapped: its sets are kept, but count for no exercise. The choice is remembered for the next import.</source>
        <translation>Wählen Sie die Übung im Katalog, für die jeder Name steht, oder lassen Sie ihn ohne Zuordnung: Seine Sätze bleiben erhalten, zählen aber für keine Übung. Die Wahl wird für den nächsten Import gespeichert.</translation>
    </message>
    <message>
        <source>Catalogue exercise for %1</source>
        <translation>Übung im Katalog für %1</translation>
    </message>
    <message>
        <source>(keep unmapped)</source>
        <translation>(nicht zuordnen)</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>Ihre Wahl</translation>
    </message>
    <message>
        <source>kept unmapped</source>
        <translation>nicht zugeordnet</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Import Workouts</source>
        <translation>Trainings importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <source>That import is no longer in the database.</source>
        <translation>Dieser Import ist nicht mehr in der Datenbank.</translation>
    </message>
</context>
<context>
    <name>ImportRunsWindow</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Remove Imported Workouts</source>
        <translation>Importierte Trainings entfernen</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>No workouts imported yet: &quot;Import Workouts...&quot; in the File menu brings them in.</source>
        <translation>Noch keine Trainings importiert: „Trainings importieren...“ im Menü Datei holt sie herein.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen import</source>
        <translation>Den gewählten Import entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remove the import of &quot;%1&quot; made on %2, and its sets (%3)?</source>
        <translation>Den Import von „%1“ vom %2 und seine Sätze (%3) entfernen?</translation>
    </message>
</context>
<context>
    <name>ImportedSessions</name>
    <message>
        <source>Warm-up only</source>
        <translation>Nur Aufwärmen</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>Importiert (%1)</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is %2 MB, far larger than a settings file can be. BrawnQuest does not use it and leaves it as it is.</source>
        <translation>Die Einstellungsdatei %1 ist %2 MB groß, weit größer, als eine Einstellungsdatei sein kann. BrawnQuest verwendet sie nicht und lässt sie unverändert.</translation>
    </message>
</context>
<context>
    <name>Intensity</name>
    <message>
        <source>Easy Bodybuilding</source>
        <translation>Leichter Muskelaufbau</translation>
    </message>
    <message>
        <source>Normal Bodybuilding</source>
        <translation>Normaler Muskelaufbau</translation>
    </message>
    <message>
        <source>Advanced Bodybuilding</source>
        <translation>Profi-Muskelaufbau</translation>
    </message>
    <message>
        <source>Easy Weight Loss</source>
        <translation>Leichtes Abnehmen</translation>
    </message>
    <message>
        <source>Normal Weight Loss</source>
        <translation>Normales Abnehmen</translation>
    </message>
    <message>
        <source>Advanced Weight Loss</source>
        <translation>Profi-Abnehmen</translation>
    </message>
    <message>
        <source>Easy Fitness</source>
        <translation>Leichte Fitness</translation>
    </message>
    <message>
        <source>Normal Fitness</source>
        <translation>Normale Fitness</translation>
    </message>
    <message>
        <source>Advanced Fitness</source>
        <translation>Profi-Fitness</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
</context>
<context>
    <name>IntensityMenu</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Raise Weights Without a Rest</source>
        <translation>Gewichte ohne Pause erhöhen</translation>
    </message>
    <message>
        <source>Show Weights in Kilograms</source>
        <translation>Gewichte in Kilogramm zeigen</translation>
    </message>
    <message>
        <source>This change will only be reflected on your next workout</source>
        <translation>Diese Änderung wirkt sich erst auf Ihr nächstes Training aus</translation>
    </message>
</context>
<context>
    <name>InteractiveTab</name>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interaktiv (Internet)</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Übungen online erklärt</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Foren zu Gesundheit und Fitness</translation>
    </message>
</context>
<context>
    <name>JpegResource</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 nicht gefunden</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than any this program shows</source>
        <translation>Ein Bild mit %1 × %2 Pixeln ist größer als jedes, das dieses Programm zeigt</translation>
    </message>
    <message>
        <source>Not enough memory for a picture</source>
        <translation>Nicht genug Speicher für ein Bild</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when BrawnQuest is next started.</source>
        <translation>Die Sprache wechselt beim nächsten Start von BrawnQuest.</translation>
    </message>
</context>
<context>
    <name>Meals</name>
    <message>
        <source>Breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Snacks</translation>
    </message>
</context>
<context>
    <name>MuscleGroup</name>
    <message>
        <source>Chest and Triceps</source>
        <translation>Brust und Trizeps</translation>
    </message>
    <message>
        <source>Back, Biceps and Forearms</source>
        <translation>Rücken, Bizeps und Unterarme</translation>
    </message>
    <message>
        <source>Legs and Abs</source>
        <translation>Beine und Bauch</translation>
    </message>
    <message>
        <source>Shoulders and Abs</source>
        <translation>Schultern und Bauch</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount</source>
        <translation>„%1“ ist kein gültiger Betrag</translation>
    </message>
</context>
<context>
    <name>NutrientPanel</name>
    <message>
        <source>Calories (Kcal)</source>
        <translation>Kalorien (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Lipid Total [fat] (g)</source>
        <translation>Fett gesamt (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Fiber Tot (g)</source>
        <translation>Ballaststoffe (g)</translation>
    </message>
    <message>
        <source>Sugars Totals</source>
        <translation>Zucker gesamt</translation>
    </message>
    <message>
        <source>Saturated (g)</source>
        <translation>Gesättigt (g)</translation>
    </message>
    <message>
        <source>Monounsat.(g)</source>
        <translation>Einfach unges. (g)</translation>
    </message>
    <message>
        <source>Polyunsat. (g)</source>
        <translation>Mehrfach unges. (g)</translation>
    </message>
    <message>
        <source>Cholesterol (mg)</source>
        <translation>Cholesterin (mg)</translation>
    </message>
</context>
<context>
    <name>NutritionCommands</name>
    <message>
        <source>Show Macros</source>
        <translation>Makros zeigen</translation>
    </message>
</context>
<context>
    <name>PassOffer</name>
    <message>
        <source>The pass picture that was sent cannot be used: %1.</source>
        <translation>Das gesendete Passbild kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>The pass picture that was sent is not a GIF picture.</source>
        <translation>Das gesendete Passbild ist kein GIF-Bild.</translation>
    </message>
</context>
<context>
    <name>PassPictureCheck</name>
    <message>
        <source>it is %1 × %2 pixels, more than %3 × %4</source>
        <translation>es hat %1 × %2 Pixel, mehr als %3 × %4</translation>
    </message>
    <message>
        <source>it breaks off before its end</source>
        <translation>es bricht vor seinem Ende ab</translation>
    </message>
    <message>
        <source>a frame of it reaches past %1 × %2</source>
        <translation>eines seiner Einzelbilder reicht über %1 × %2 hinaus</translation>
    </message>
    <message>
        <source>it has more than %1 frames</source>
        <translation>es hat mehr als %1 Einzelbilder</translation>
    </message>
    <message>
        <source>its frames together have more than %1 pixels</source>
        <translation>seine Einzelbilder haben zusammen mehr als %1 Pixel</translation>
    </message>
</context>
<context>
    <name>PersonalRecords</name>
    <message>
        <source>Record: %1 on %2, one-rep max %3 %4 (Epley)</source>
        <translation>Rekord: %1 am %2, Maximalkraft (1RM) %3 %4 (Epley)</translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation>Neuer Rekord: %1</translation>
    </message>
    <message>
        <source>%1 (imported from %2)</source>
        <translation>%1 (importiert aus %2)</translation>
    </message>
</context>
<context>
    <name>PictureTabs</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>PlateLoading</name>
    <message>
        <source>%1 is below the %2 bar</source>
        <translation>%1 liegt unter dem Gewicht der Stange (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2 or %3</source>
        <translation>%1 lässt sich nicht auflegen: %2 oder %3</translation>
    </message>
    <message>
        <source>Bar only</source>
        <translation>Nur Stange</translation>
    </message>
    <message>
        <source>Plates a side: %1</source>
        <translation>Scheiben je Seite: %1</translation>
    </message>
</context>
<context>
    <name>PlateOptions</name>
    <message>
        <source>The bar or plates in options.ini are not usable (a plate must weigh more than 0 and at most 100 lb, a bar at most 1,000 lb): the default bar and plates are used.</source>
        <translation>Stange oder Scheiben in options.ini sind nicht verwendbar (eine Scheibe muss mehr als 0 und höchstens 100 lb wiegen, eine Stange höchstens 1.000 lb): Es werden die Standardstange und -scheiben verwendet.</translation>
    </message>
</context>
<context>
    <name>PrintJobWatch</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The job could not be printed on %1: %2.</source>
        <translation>Der Auftrag konnte nicht auf %1 gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Sent to %1 (job %2)</source>
        <translation>An %1 gesendet (Auftrag %2)</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Auf %1 gedruckt</translation>
    </message>
    <message>
        <source>the printing system aborted the job</source>
        <translation>das Drucksystem hat den Auftrag abgebrochen</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>der Auftrag wurde storniert</translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <source>Your workout is being printed</source>
        <translation>Ihr Training wird gedruckt</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Druck abgeschlossen</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>the pages could not be written</source>
        <translation>die Seiten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No printer found, and &quot;%1&quot; could not be saved: %2.</source>
        <translation>Kein Drucker gefunden, und „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>No printer found: saved %1</source>
        <translation>Kein Drucker gefunden: %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>The charts cannot be drawn</source>
        <translation>Die Diagramme können nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The network cannot be used</source>
        <translation>Das Netzwerk kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>Nothing can be printed</source>
        <translation>Es kann nichts gedruckt werden</translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation>Die Übung %1 ist nicht im Katalog</translation>
    </message>
    <message>
        <source>%1 of %2 reviewed workouts since the last raise</source>
        <translation>%1 von %2 bewerteten Trainings seit der letzten Steigerung</translation>
    </message>
    <message>
        <source>raise due: the next workout done raises the weight to %1</source>
        <translation>Steigerung fällig: Das nächste erledigte Training erhöht das Gewicht auf %1</translation>
    </message>
    <message>
        <source>waiting for a rest of more than %1 days</source>
        <translation>wartet auf eine Pause von mehr als %1 Tagen</translation>
    </message>
    <message>
        <source>no further automatic raise: change the weight by hand</source>
        <translation>keine weitere automatische Steigerung: Ändern Sie das Gewicht von Hand</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QtNetworkHttp</name>
    <message>
        <source>Connection timed out: no complete answer within %1 s</source>
        <translation>Zeitüberschreitung: keine vollständige Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>Das Protokoll „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>Secure connections (https) cannot be made on this computer</source>
        <translation>Sichere Verbindungen (https) sind auf diesem Computer nicht möglich</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Fehler beim Übertragen von %1 - Antwort des Servers: %2</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to a file on this computer, %2: that is not followed.</source>
        <translation>Der Server %1 hat die Anfrage an eine Datei auf diesem Computer weitergeleitet, %2: Dem wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to another server, %2: only addresses on %1 are followed.</source>
        <translation>Der Server %1 hat die Anfrage an einen anderen Server weitergeleitet, %2: Nur Adressen auf %1 werden verfolgt.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on more than %2 times.</source>
        <translation>Der Server %1 hat die Anfrage mehr als %2-mal weitergeleitet.</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <translation>Die Übertragung wurde abgebrochen</translation>
    </message>
    <message>
        <source>The answer from %1 is broken: %2</source>
        <translation>Die Antwort von %1 ist fehlerhaft: %2</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Record (%1)</source>
        <translation>Rekord (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>One-rep max, Epley (%1)</source>
        <translation>1RM nach Epley (%1)</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT %1</source>
        <translation>STUDIOBETREIBER: VERDOPPELN SIE IHRE MITGLIEDERZAHL AUF %1</translation>
    </message>
</context>
<context>
    <name>RestTimer</name>
    <message>
        <source>Rest stopped</source>
        <translation>Pause abgebrochen</translation>
    </message>
    <message>
        <source>Rest started: %1</source>
        <translation>Pause gestartet: %1</translation>
    </message>
    <message>
        <source>Rest: %1 left</source>
        <translation>Pause: noch %1</translation>
    </message>
    <message>
        <source>START REST</source>
        <translation>PAUSE STARTEN</translation>
    </message>
    <message>
        <source>STOP REST</source>
        <translation>PAUSE STOPPEN</translation>
    </message>
    <message>
        <source>Start or stop the rest between sets</source>
        <translation>Pause zwischen den Sätzen starten oder stoppen</translation>
    </message>
    <message>
        <source>Rest timer</source>
        <translation>Pausentimer</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>Rest over!</source>
        <translation>Pause vorbei!</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Pause vorbei</translation>
    </message>
    <message>
        <source>Time for your next set</source>
        <translation>Zeit für den nächsten Satz</translation>
    </message>
</context>
<context>
    <name>RestoringCopy</name>
    <message>
        <source>it</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is full (%2)</source>
        <translation>der Datenordner „%1“ ist voll (%2)</translation>
    </message>
    <message>
        <source>it cannot be copied into the data folder &quot;%1&quot; (%2)</source>
        <translation>sie kann nicht in den Datenordner „%1“ kopiert werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it cannot be used: %2</source>
        <translation>die Datei „%1“ daneben kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it</source>
        <translation>die Datei „%1“ daneben</translation>
    </message>
    <message>
        <source>its journal &quot;%1&quot; belongs to a transaction over several databases, which BrawnQuest never writes</source>
        <translation>ihr Journal „%1“ gehört zu einer Transaktion über mehrere Datenbanken, die BrawnQuest nie schreibt</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>This program will automatically increase weight for you, but for the 1st day you must input the amount of weight you can comfortably lift for 10 reps. Please change the 1 to this weight amount, you only have to do this once.</source>
        <translation>Dieses Programm erhöht das Gewicht automatisch für Sie, aber am ersten Tag müssen Sie das Gewicht eingeben, das Sie bequem 10-mal heben können. Bitte ändern Sie die 1 in dieses Gewicht; das ist nur einmal nötig.</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value label&apos;s name for screen readers: its caption, then its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StartingWeights</name>
    <message>
        <source>A starting weight must be from 1 to 250 lbs.</source>
        <translation>Ein Startgewicht muss zwischen 1 und 250 lbs liegen.</translation>
    </message>
</context>
<context>
    <name>StartingWeightsWindow</name>
    <message>
        <source>from %1 %2 × %3 on %4</source>
        <translation>aus %1 %2 × %3 am %4</translation>
    </message>
    <message>
        <source>Starting Weights</source>
        <translation>Startgewichte</translation>
    </message>
    <message>
        <source>These exercises still start at 1. Each proposal is the best working set of its latest imported session, brought to the exercise&apos;s reps. Keep the ones you want, change a weight if you like, and press OK.</source>
        <translation>Diese Übungen beginnen noch bei 1. Jeder Vorschlag ist der beste Arbeitssatz der letzten importierten Einheit, umgerechnet auf die Wiederholungen der Übung. Behalten Sie die gewünschten, ändern Sie nach Belieben ein Gewicht und drücken Sie OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start %1 at the weight proposed</source>
        <translation>%1 mit dem vorgeschlagenen Gewicht beginnen</translation>
    </message>
    <message>
        <source>Starting weight of %1 in %2</source>
        <translation>Startgewicht von %1 in %2</translation>
    </message>
    <message>
        <source>The starting weight of %1 must lie between %2 and %3 %4.</source>
        <translation>Das Startgewicht von %1 muss zwischen %2 und %3 %4 liegen.</translation>
    </message>
</context>
<context>
    <name>StoreDefinitions</name>
    <message>
        <source>The program&apos;s own database layout cannot be read</source>
        <translation>Das Datenbanklayout des Programms kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it has no %1 %2</source>
        <translation>es fehlt %1 %2</translation>
    </message>
    <message>
        <source>its %1 %2 is not the one BrawnQuest defines</source>
        <translation>%1 %2 weicht von der Festlegung von BrawnQuest ab</translation>
    </message>
    <message>
        <source>it has an extra %1 %2, which BrawnQuest never makes</source>
        <translation>sie hat zusätzlich %1 %2, das BrawnQuest nie anlegt</translation>
    </message>
</context>
<context>
    <name>StoreFileMenu</name>
    <message>
        <source>Export Body Weight (CSV)...</source>
        <translation>Körpergewicht exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Export Body Weight</source>
        <translation>Körpergewicht exportieren</translation>
    </message>
    <message>
        <source>BrawnQuest databases (*.mdb);;All files (*)</source>
        <translation>BrawnQuest-Datenbanken (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Back Up Database...</source>
        <translation>Datenbank sichern...</translation>
    </message>
    <message>
        <source>Restore Database...</source>
        <translation>Datenbank wiederherstellen...</translation>
    </message>
    <message>
        <source>Export Workouts (CSV)...</source>
        <translation>Trainings exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Export Food Diary (CSV)...</source>
        <translation>Ernährungstagebuch exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Back Up Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>The database was backed up to &quot;%1&quot;.</source>
        <translation>Die Datenbank wurde in „%1“ gesichert.</translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation>Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>The database was restored from &quot;%1&quot;. The replaced database was kept as &quot;%2&quot;.
The program now starts over on the restored database.</source>
        <translation>Die Datenbank wurde aus „%1“ wiederhergestellt. Die ersetzte Datenbank wurde als „%2“ aufbewahrt.
Das Programm startet nun mit der wiederhergestellten Datenbank neu.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written.</source>
        <translation>Die Datei „%1“ wurde geschrieben.</translation>
    </message>
    <message>
        <source>Export Workouts</source>
        <translation>Trainings exportieren</translation>
    </message>
    <message>
        <source>Export Food Diary</source>
        <translation>Ernährungstagebuch exportieren</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>The backup &quot;%1&quot; could not be written: %2</source>
        <translation>Die Sicherung „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it keeps a write-ahead log (WAL journal mode), which a BrawnQuest database never does</source>
        <translation>sie führt ein Write-Ahead-Log (Journalmodus WAL), was eine BrawnQuest-Datenbank nie tut</translation>
    </message>
    <message>
        <source>it was written by a newer version of BrawnQuest (store layout %1; this version knows layouts up to %2)</source>
        <translation>sie wurde von einer neueren Version von BrawnQuest geschrieben (Datenlayout %1; diese Version kennt Layouts bis %2)</translation>
    </message>
    <message>
        <source>it cannot be brought from store layout %1 to %2 (%3)</source>
        <translation>sie kann nicht von Datenlayout %1 auf %2 gebracht werden (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.
The current database was not changed.</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: %2.
Die aktuelle Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>A backup cannot be written over the database in use.</source>
        <translation>Eine Sicherung kann nicht über die verwendete Datenbank geschrieben werden.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it is the database in use</source>
        <translation>sie ist die verwendete Datenbank</translation>
    </message>
    <message>
        <source>the current database cannot be moved aside</source>
        <translation>die aktuelle Datenbank kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>it cannot be put in place</source>
        <translation>sie kann nicht an ihren Platz gebracht werden</translation>
    </message>
</context>
<context>
    <name>StoreShape</name>
    <message>
        <source>%1 is not a BrawnQuest store: it has no %2.</source>
        <translation>%1 ist keine BrawnQuest-Datenbank: %2 fehlt.</translation>
    </message>
</context>
<context>
    <name>StoreVersion</name>
    <message>
        <source>%1 was written by a newer version of BrawnQuest (store layout %2; this version knows layouts up to %3). It has been left unchanged: open it with the newer version.</source>
        <translation>%1 wurde von einer neueren Version von BrawnQuest geschrieben (Datenlayout %2; diese Version kennt Layouts bis %3). Die Datei blieb unverändert: Öffnen Sie sie mit der neueren Version.</translation>
    </message>
    <message>
        <source>no copy of the old file could be written to %1</source>
        <translation>in %1 konnte keine Kopie der alten Datei geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4</source>
        <translation>%1 konnte nicht von Datenlayout %2 auf %3 aktualisiert werden und blieb unverändert: %4</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The pass picture %1 is not shown: %2.</source>
        <translation>Das Passbild %1 wird nicht gezeigt: %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start. This is your last workout, of %2.</source>
        <translation>Schreibgeschützt: %1 kann nicht geschrieben werden, daher kann kein neuer Tag beginnen. Dies ist Ihr letztes Training, vom %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start, and it holds no workout yet.</source>
        <translation>Schreibgeschützt: %1 kann nicht geschrieben werden, daher kann kein neuer Tag beginnen, und noch ist kein Training darin gespeichert.</translation>
    </message>
    <message>
        <source>The pass picture %1 cannot be read: %2</source>
        <translation>Das Passbild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>Trainieren Sie zu zweit!</translation>
    </message>
    <message>
        <source>Print a free 7-day gym pass for your friends and bring them along to a participating gym.</source>
        <translation>Drucken Sie einen kostenlosen 7-Tage-Pass für Ihre Freunde und nehmen Sie sie mit in ein teilnehmendes Studio.</translation>
    </message>
    <message>
        <source>Free pass picture</source>
        <translation>Bild des Gratispasses</translation>
    </message>
    <message>
        <source>Print free 7 day pass</source>
        <translation>7-Tage-Gratispass drucken</translation>
    </message>
    <message>
        <source>Start today&apos;s workout</source>
        <translation>Heutiges Training starten</translation>
    </message>
    <message>
        <source>There is a problem with your software!</source>
        <translation>Es gibt ein Problem mit Ihrer Software!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Calendar...</source>
        <translation>Kalender...</translation>
    </message>
    <message>
        <source>Body Weight...</source>
        <translation>Körpergewicht...</translation>
    </message>
    <message>
        <source>Records...</source>
        <translation>Rekorde...</translation>
    </message>
    <message>
        <source>Daily Goals...</source>
        <translation>Tagesziele...</translation>
    </message>
    <message>
        <source>New Food...</source>
        <translation>Neues Lebensmittel...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Intensity: Easy</source>
        <translation>Intensität: Leicht</translation>
    </message>
    <message>
        <source>Intensity: Normal</source>
        <translation>Intensität: Normal</translation>
    </message>
    <message>
        <source>Intensity: Advanced</source>
        <translation>Intensität: Profi</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Intensity</source>
        <translation>&amp;Intensität</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>Haftungs&amp;ausschluss</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>Erzählen Sie Ihren Freunden von BrawnQuest!</translation>
    </message>
    <message>
        <source>Today&apos;s Workout</source>
        <translation>Heutiges Training</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Meine Trainings</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interaktiv</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Training drucken</translation>
    </message>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>7-Tage-Pass drucken</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Freund einladen</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Kalorienzähler</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Kalorienverlauf</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Key: %1</source>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>This program is designed to add or subtract weight at the perfect time for maximum 
results.In order to do this properly, you must provide accurate information about your 
past workouts.If you did not complete yesterday&apos;s workout 100%, then please select 
NO, if your workout was completed 100% please select YES.</source>
        <translation>Dieses Programm erhöht oder verringert das Gewicht genau zum richtigen Zeitpunkt
für bestmögliche Ergebnisse. Dafür müssen Sie genaue Angaben zu Ihren bisherigen
Trainings machen. Wenn Sie das gestrige Training nicht zu 100 % erledigt haben,
wählen Sie NEIN; wenn Sie es zu 100 % erledigt haben, wählen Sie JA.</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>Haben Sie das gestrige Training erledigt?</translation>
    </message>
    <message>
        <source>YESTERDAY&apos;S WORKOUT</source>
        <translation>GESTRIGES TRAINING</translation>
    </message>
    <message>
        <source>Yes, yesterday&apos;s workout was completed</source>
        <translation>Ja, das gestrige Training wurde erledigt</translation>
    </message>
    <message>
        <source>No, yesterday&apos;s workout was not completed</source>
        <translation>Nein, das gestrige Training wurde nicht erledigt</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>the key that answers yes</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the key that answers no</comment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Calculate Your BPM</source>
        <translation>Puls messen</translation>
    </message>
    <message>
        <source>Find your pulse at the wrist or at the neck. Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Tasten Sie Ihren Puls am Handgelenk oder am Hals. Klicken Sie auf BERECHNEN und zählen Sie 15 Sekunden lang jeden Schlag.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Find a strong source of your pulse and start counting once you have clicked the button.</source>
        <translation>Suchen Sie eine Stelle, an der Sie den Puls gut spüren, und beginnen Sie zu zählen, sobald Sie auf die Schaltfläche geklickt haben.</translation>
    </message>
    <message>
        <source>HR CALC</source>
        <translation>PULSRECHNER</translation>
    </message>
    <message>
        <source>Please enter the total now!</source>
        <translation>Bitte geben Sie jetzt die Summe ein!</translation>
    </message>
    <message>
        <source>Seconds counted: %1</source>
        <translation>Gezählte Sekunden: %1</translation>
    </message>
</context>
<context>
    <name>Tdm1</name>
    <message>
        <source>Your workouts can be read, but nothing you change can be stored. Give your user write permission on the store and its folder, or copy the folder to one you can write and start BrawnQuest with --data-dir on that copy.</source>
        <translation>Ihre Trainings können gelesen werden, aber keine Änderung kann gespeichert werden. Geben Sie Ihrem Benutzer Schreibrechte auf die Datenbank und ihren Ordner, oder kopieren Sie den Ordner an einen beschreibbaren Ort und starten Sie BrawnQuest mit --data-dir auf dieser Kopie.</translation>
    </message>
    <message>
        <source>The data module has not been created</source>
        <translation>Das Datenmodul wurde nicht angelegt</translation>
    </message>
    <message>
        <source>The store %1 cannot be written (%2).

%3</source>
        <translation>Die Datenbank %1 kann nicht geschrieben werden (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: its folder cannot be written (%2).

%3</source>
        <translation>Die Datenbank %1 kann nicht geschrieben werden, weil ihr Ordner nicht beschreibbar ist (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: %2</source>
        <translation>Die Datenbank %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The store cannot be reopened inside a transaction</source>
        <translation>Die Datenbank kann nicht innerhalb einer Transaktion erneut geöffnet werden</translation>
    </message>
    <message>
        <source>The store cannot be closed inside a transaction</source>
        <translation>Die Datenbank kann nicht innerhalb einer Transaktion geschlossen werden</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>Die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The action was not completed and has been undone</source>
        <translation>Die Aktion wurde nicht abgeschlossen und rückgängig gemacht</translation>
    </message>
</context>
<context>
    <name>TfmCustom</name>
    <message>
        <source>Custom Workout</source>
        <translation>Eigenes Training</translation>
    </message>
    <message>
        <source>Exercises to choose from...</source>
        <translation>Übungen zur Auswahl...</translation>
    </message>
    <message>
        <source>Exercises to choose from</source>
        <translation>Übungen zur Auswahl</translation>
    </message>
    <message>
        <source>Move to custom workout</source>
        <translation>Ins eigene Training übernehmen</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Move all back</source>
        <translation>Alle zurücklegen</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>TfmDis</name>
    <message>
        <source>
&lt;h2&gt;Disclaimer&lt;/h2&gt;
&lt;p&gt;BrawnQuest is a planning aid for physical exercise. It is not medical advice. Before you begin this or any
other exercise program, have a complete medical check-up and ask your physician whether the exercises, weights
and durations the program suggests are suitable for you.&lt;/p&gt;
&lt;p&gt;Do not use this program if you are pregnant or may be pregnant, if you have or have had heart disease, high
blood pressure, chest pain, dizziness or fainting, breathing difficulties, diabetes, a bone, joint, back or muscle
injury or condition that could be made worse by exercise, if you are recovering from an illness or operation, or
if your physician has advised you to limit physical activity. Stop exercising at once and seek medical help if you
feel pain, faintness, shortness of breath or discomfort of any kind.&lt;/p&gt;
&lt;p&gt;Weight training and cardiovascular exercise carry an inherent risk of injury, including injury from lifting
weights that are too heavy, from poor technique and from equipment. Use correct form, warm up before each
workout, use a spotter for free weights and follow the instructions of the equipment&apos;s maker and of the staff of
your gym. You take part in any exercise at your own risk.&lt;/p&gt;
&lt;p&gt;Children and teenagers must not use this program or any exercise equipment without the supervision of a
responsible adult.&lt;/p&gt;
&lt;p&gt;The program and its information are provided &quot;as is&quot;, without warranties of any kind, express or implied,
including but not limited to warranties of accuracy, completeness, merchantability or fitness for a particular
purpose. No warranty is given that the program will meet your requirements or that its results will be achieved.&lt;/p&gt;
&lt;p&gt;The statements made about this program and the products mentioned in it have not been evaluated by the U.S. Food
and Drug Administration. They are not intended to diagnose, treat, cure or prevent any disease.&lt;/p&gt;
&lt;p&gt;By using this program you agree to hold harmless its maker, distributors and their employees and agents from any
claim, loss, injury or damage, direct or indirect, arising from your use of the program or of the exercises and
information it contains.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Haftungsausschluss&lt;/h2&gt;
&lt;p&gt;BrawnQuest ist eine Planungshilfe für körperliches Training. Es ist keine medizinische Beratung. Bevor Sie mit diesem oder einem
anderen Trainingsprogramm beginnen, lassen Sie sich vollständig ärztlich untersuchen und fragen Sie Ihren Arzt, ob die Übungen, Gewichte
und Zeiten, die das Programm vorschlägt, für Sie geeignet sind.&lt;/p&gt;
&lt;p&gt;Verwenden Sie dieses Programm nicht, wenn Sie schwanger sind oder schwanger sein könnten, wenn Sie eine Herzerkrankung, Bluthochdruck,
Brustschmerzen, Schwindel oder Ohnmachtsanfälle, Atembeschwerden oder Diabetes haben oder hatten, wenn Sie eine Knochen-, Gelenk-, Rücken- oder Muskelverletzung
oder -erkrankung haben, die sich durch Training verschlimmern könnte, wenn Sie sich von einer Krankheit oder Operation erholen, oder
wenn Ihr Arzt Ihnen geraten hat, körperliche Aktivität einzuschränken. Hören Sie sofort mit dem Training auf und suchen Sie ärztliche Hilfe, wenn Sie
Schmerzen, Schwäche, Atemnot oder Beschwerden jeder Art spüren.&lt;/p&gt;
&lt;p&gt;Krafttraining und Ausdauertraining bergen ein Verletzungsrisiko, auch durch das Heben zu schwerer
Gewichte, durch schlechte Technik und durch die Geräte. Achten Sie auf korrekte Ausführung, wärmen Sie sich vor jedem
Training auf, lassen Sie sich bei freien Gewichten sichern und befolgen Sie die Anweisungen des Geräteherstellers und des Personals
Ihres Studios. Sie trainieren in jedem Fall auf eigene Gefahr.&lt;/p&gt;
&lt;p&gt;Kinder und Jugendliche dürfen dieses Programm und Trainingsgeräte nur unter Aufsicht eines
verantwortlichen Erwachsenen verwenden.&lt;/p&gt;
&lt;p&gt;Das Programm und seine Informationen werden „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art,
insbesondere ohne Gewähr für Richtigkeit, Vollständigkeit, Marktgängigkeit oder Eignung für einen bestimmten
Zweck. Es wird nicht gewährleistet, dass das Programm Ihre Anforderungen erfüllt oder dass seine Ergebnisse erreicht werden.&lt;/p&gt;
&lt;p&gt;Die Aussagen über dieses Programm und die darin genannten Produkte wurden nicht von der U.S. Food
and Drug Administration geprüft. Sie sind nicht dazu bestimmt, Krankheiten zu diagnostizieren, zu behandeln, zu heilen oder ihnen vorzubeugen.&lt;/p&gt;
&lt;p&gt;Mit der Nutzung dieses Programms stellen Sie seinen Hersteller, seine Vertriebspartner sowie deren Mitarbeiter und Beauftragte von allen
Ansprüchen, Verlusten, Verletzungen oder Schäden frei, ob direkt oder indirekt, die aus Ihrer Nutzung des Programms oder der darin enthaltenen Übungen und
Informationen entstehen.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Legal Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Legal disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Scroll the disclaimer</source>
        <translation>Haftungsausschluss blättern</translation>
    </message>
    <message>
        <source>This is a translation: the English text is the one that holds.</source>
        <translation>Dies ist eine Übersetzung: Maßgeblich ist der englische Text.</translation>
    </message>
    <message>
        <source>Show the English Text</source>
        <translation>Englischen Text zeigen</translation>
    </message>
    <message>
        <source>Show the Translation</source>
        <translation>Übersetzung zeigen</translation>
    </message>
</context>
<context>
    <name>TfmExercise</name>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <source>Weight must be a number of kilograms from %1 to %2</source>
        <translation>Das Gewicht muss eine Zahl in Kilogramm von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>Weight must be a whole number of pounds from %1 to %2</source>
        <translation>Das Gewicht muss eine ganze Zahl in Pfund von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Steigerung</translation>
    </message>
    <message>
        <source>Exercise View</source>
        <translation>Übungsansicht</translation>
    </message>
    <message>
        <source>Exercise picture</source>
        <translation>Übungsbild</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation>Gewicht in Kilogramm</translation>
    </message>
    <message>
        <source>Reps must be a whole number from 1 to 100</source>
        <translation>Wiederholungen müssen eine ganze Zahl von 1 bis 100 sein</translation>
    </message>
    <message>
        <source>Please enter a weight</source>
        <translation>Bitte geben Sie ein Gewicht ein</translation>
    </message>
</context>
<context>
    <name>TfmPrint</name>
    <message>
        <source>Print result</source>
        <translation>Druckergebnis</translation>
    </message>
    <message>
        <source>Print Free Pass</source>
        <translation>Gratispass drucken</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Kostenloser 7-Tage-Studiopass</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Ihr kostenloser 7-Tage-Studiopass erscheint hier, sobald Sie sich angemeldet haben.</translation>
    </message>
    <message>
        <source>Terms of the free pass</source>
        <translation>Bedingungen des Gratispasses</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Print the free pass</source>
        <translation>Gratispass drucken</translation>
    </message>
</context>
<context>
    <name>TfmRecords</name>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>No records yet: a record is an exercise&apos;s heaviest weight on a workout reviewed as done.</source>
        <translation>Noch keine Rekorde: Ein Rekord ist das höchste Gewicht einer Übung in einem als erledigt bewerteten Training.</translation>
    </message>
    <message>
        <source>Records list</source>
        <translation>Rekordliste</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>One-rep max estimated by Epley&apos;s formula: weight × (1 + reps ÷ 30), with the exercise&apos;s reps in the catalogue (an imported set&apos;s own). F2 to F6 sort by a column.</source>
        <translation>Maximalkraft (1RM) geschätzt nach der Formel von Epley: Gewicht × (1 + Wdh. ÷ 30), mit den Wiederholungen der Übung laut Katalog (bei importierten Sätzen deren eigene). F2 bis F6 sortieren nach einer Spalte.</translation>
    </message>
</context>
<context>
    <name>TfmRegWeb</name>
    <message>
        <source>We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass 
<byte value="xd"/>at any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.</source>
        <translation>Wir haben in Ihrem Postleitzahlgebiet derzeit kein Studio in unserem Netz, aber Sie können den 7-Tage-Gratispass von Pan-Club 
<byte value="xd"/>in jedem Studio in Ihrer Nähe für ein kostenloses Probetraining nutzen, da die meisten Studios unsere 7-Tage-Pässe annehmen.</translation>
    </message>
    <message>
        <source>Free Gym Pass</source>
        <translation>Gratis-Studiopass</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Kostenloser 7-Tage-Studiopass</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Melden Sie sich jetzt an, und wir finden ein teilnehmendes Studio in Ihrer Nähe.</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Please make sure you are connected to the Internet!</source>
        <translation>Bitte stellen Sie sicher, dass Sie mit dem Internet verbunden sind!</translation>
    </message>
    <message>
        <source>Please enter an email address!</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein!</translation>
    </message>
    <message>
        <source>Please enter a zip code!</source>
        <translation>Bitte geben Sie eine Postleitzahl ein!</translation>
    </message>
    <message>
        <source>Already registered</source>
        <translation>Bereits angemeldet</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Welcome to BrawnQuest</source>
        <translation>Willkommen bei BrawnQuest</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>Willkommen bei BrawnQuest!</translation>
    </message>
    <message>
        <source>BrawnQuest recommends the exercises, the weights and the repetitions, and remembers each workout. Before your first workout, find out at your gym how much weight you can handle, or use your free 7-day pass.</source>
        <translation>BrawnQuest empfiehlt die Übungen, die Gewichte und die Wiederholungen und merkt sich jedes Training. Fragen Sie vor Ihrem ersten Training in Ihrem Studio, wie viel Gewicht Sie bewältigen können, oder nutzen Sie Ihren kostenlosen 7-Tage-Pass.</translation>
    </message>
    <message>
        <source>Do Not Show Again: off</source>
        <translation>Nicht mehr anzeigen: aus</translation>
    </message>
    <message>
        <source>Do Not Show Again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>CONTINUE &gt;&gt;</source>
        <translation>WEITER &gt;&gt;</translation>
    </message>
    <message>
        <source>Do Not Show Again: on</source>
        <translation>Nicht mehr anzeigen: ein</translation>
    </message>
</context>
<context>
    <name>TfmWeightChart</name>
    <message>
        <source>Weight Progress</source>
        <translation>Gewichtsverlauf</translation>
    </message>
    <message>
        <source>Timed exercise: no weight to chart</source>
        <translation>Übung auf Zeit: kein Gewicht für ein Diagramm</translation>
    </message>
    <message>
        <source>No workout with this exercise yet: the chart fills as you train.</source>
        <translation>Noch kein Training mit dieser Übung: Das Diagramm füllt sich, während Sie trainieren.</translation>
    </message>
</context>
<context>
    <name>TfoGoal</name>
    <message>
        <source>CLICK HERE  TO CREATE A CUSTOM WORKOUT!!</source>
        <translation>HIER KLICKEN FÜR EIN EIGENES TRAINING!!</translation>
    </message>
    <message>
        <source>Choose your goal</source>
        <translation>Wählen Sie Ihr Ziel</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Wissenschaftlich entwickelte Trainingspläne</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Bitte wählen Sie unten eine Trainingsart:</translation>
    </message>
</context>
<context>
    <name>TodaySheet</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 Sätze mit je %1 Wdh.</translation>
    </message>
    <message>
        <source>%1 Lbs</source>
        <translation>%1 lbs</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Energy (kcal)</source>
        <translation>Energie (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Fett (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Ballaststoffe (g)</translation>
    </message>
    <message>
        <source>Sugars (g)</source>
        <translation>Zucker (g)</translation>
    </message>
    <message>
        <source>That food is no longer in the store.</source>
        <translation>Dieses Lebensmittel ist nicht mehr in der Datenbank.</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Name must not contain &quot;|&quot;.</source>
        <translation>Der Name darf kein „|“ enthalten.</translation>
    </message>
    <message>
        <source>Serving needs both its name and its grams, or neither.</source>
        <translation>Eine Portion braucht sowohl Namen als auch Gramm, oder keines von beiden.</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Portion (g)</translation>
    </message>
</context>
<context>
    <name>WebAddresses</name>
    <message>
        <source>FREE SOFTWARE - %1</source>
        <translation>KOSTENLOSE SOFTWARE - %1</translation>
    </message>
    <message>
        <source>A friend has sent you the following link to a revolutionary free workout software. <byte value="xd"/>
<byte value="xd"/>
Click here to download:     <byte value="xd"/>
 %1</source>
        <translation>Ein Freund hat Ihnen den folgenden Link zu einer revolutionären kostenlosen Trainingssoftware geschickt. <byte value="xd"/>
<byte value="xd"/>
Zum Herunterladen hier klicken:     <byte value="xd"/>
 %1</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Weight chart</source>
        <translation>Gewichtsdiagramm</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Gewicht (%1)</translation>
    </message>
    <message>
        <source>Workouts reviewed as done</source>
        <translation>Als erledigt bewertete Trainings</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
</context>
<context>
    <name>WeightUnits</name>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs</source>
        <translation>lbs</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WorkoutFile</name>
    <message>
        <source>unreadable number</source>
        <translation>unlesbare Zahl</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unbekannte Einheit</translation>
    </message>
    <message>
        <source>unreadable date</source>
        <translation>unlesbares Datum</translation>
    </message>
    <message>
        <source>date before 1970</source>
        <translation>Datum vor 1970</translation>
    </message>
    <message>
        <source>date in the future</source>
        <translation>Datum in der Zukunft</translation>
    </message>
    <message>
        <source>Strong, Hevy, FitNotes, BrawnQuest&apos;s own workouts CSV</source>
        <translation>Strong, Hevy, FitNotes, die Trainings-CSV von BrawnQuest</translation>
    </message>
    <message>
        <source>unknown set kind</source>
        <translation>unbekannte Satzart</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>Line %1 is not text (a NUL byte or invalid UTF-8).</source>
        <translation>Zeile %1 ist kein Text (ein NUL-Byte oder ungültiges UTF-8).</translation>
    </message>
    <message>
        <source>Its first line matches none of the formats known: %1.</source>
        <translation>Die erste Zeile passt zu keinem der bekannten Formate: %1.</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields where the header has %3.</source>
        <translation>Zeile %1 hat %2 Felder, die Kopfzeile aber %3.</translation>
    </message>
    <message>
        <source>no exercise named</source>
        <translation>keine Übung angegeben</translation>
    </message>
    <message>
        <source>empty set (no weight, reps, distance or time)</source>
        <translation>leerer Satz (kein Gewicht, keine Wiederholungen, Strecke oder Zeit)</translation>
    </message>
</context>
<context>
    <name>WorkoutSheetGrid</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Offers and hints</source>
        <translation>Angebote und Tipps</translation>
    </message>
    <message>
        <source>Supplement sale at the on-line shop</source>
        <translation>Sonderangebot für Nahrungsergänzung im Online-Shop</translation>
    </message>
    <message>
        <source>Today&apos;s workout</source>
        <translation>Heutiges Training</translation>
    </message>
</context>
<context>
    <name>WorkoutTab</name>
    <message>
        <source>Quick tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>CHANGE GOAL</source>
        <translation>ZIEL ÄNDERN</translation>
    </message>
    <message>
        <source>CHANGE EXERCISES</source>
        <translation>ÜBUNGEN ÄNDERN</translation>
    </message>
</context>
<context>
    <name>ZoneGrid</name>
    <message>
        <source>AGE</source>
        <translation>ALTER</translation>
    </message>
    <message>
        <source>maxHR</source>
        <translation>HFmax</translation>
    </message>
    <message>
        <source>Warm Up Zone</source>
        <translation>Aufwärmzone</translation>
    </message>
    <message>
        <source>Fitness Zone</source>
        <translation>Fitnesszone</translation>
    </message>
    <message>
        <source>Aerobic Zone</source>
        <translation>Aerobe Zone</translation>
    </message>
    <message>
        <source>Anaerobic Zone</source>
        <translation>Anaerobe Zone</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Rote Zone</translation>
    </message>
    <message>
        <source>Heart-rate zones</source>
        <translation>Herzfrequenzzonen</translation>
    </message>
</context>
</TS>
