<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The status bar&apos;s name for screen readers: its own, then the message it shows.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Bmi</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB.</source>
        <translation>Le fichier dépasse 1 Mo.</translation>
    </message>
    <message>
        <source>Underweight</source>
        <translation>Insuffisance pondérale</translation>
    </message>
    <message>
        <source>Desirable</source>
        <translation>Poids normal</translation>
    </message>
    <message>
        <source>Health Risks</source>
        <translation>Risques pour la santé</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Obésité</translation>
    </message>
    <message>
        <source>Extremely Obese</source>
        <translation>Obésité sévère</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields.</source>
        <translation>La ligne %1 a plus de %2 champs.</translation>
    </message>
</context>
<context>
    <name>BmiChartGrid</name>
    <message>
        <source>BMI chart</source>
        <translation>Tableau de l&apos;IMC</translation>
    </message>
</context>
<context>
    <name>BmiChartModel</name>
    <message>
        <source>BMI &gt;&gt;</source>
        <translation>IMC &gt;&gt;</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Taille (pouces)</translation>
    </message>
    <message>
        <source>WEIGHT IN POUNDS</source>
        <translation>POIDS EN LIVRES</translation>
    </message>
</context>
<context>
    <name>BmiPage</name>
    <message>
        <source>centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Save as Today&apos;s Weight</source>
        <translation>Enregistrer comme poids du jour</translation>
    </message>
    <message>
        <source>Today&apos;s weight, %1 %2, was saved.</source>
        <translation>Le poids du jour, %1 %2, a été enregistré.</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>livres</translation>
    </message>
    <message>
        <source>Calculate BMI</source>
        <translation>Calculer l&apos;IMC</translation>
    </message>
    <message>
        <source>According to the Panel on Energy, Obesity, and Body Weight Standards as published in American Journal of Clinical Nutrition, your category is:</source>
        <translation>Selon le comité sur l&apos;énergie, l&apos;obésité et les normes de poids corporel, dans une publication de l&apos;American Journal of Clinical Nutrition, votre catégorie est&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a valid weight!</source>
        <translation>Veuillez saisir un poids valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Veuillez choisir une taille valide&#xa0;!</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg).</source>
        <translation>Un poids corporel n&apos;est enregistré que de 50 à 1 000 lb (22,7 à 453,6 kg).</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Veuillez choisir une taille valide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>BodyWeightChart</name>
    <message>
        <source>Body weight chart</source>
        <translation>Graphique du poids corporel</translation>
    </message>
    <message>
        <source>Body Weight and BMI</source>
        <translation>Poids corporel et IMC</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Poids (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
</context>
<context>
    <name>BodyWeightWindow</name>
    <message>
        <source>Body Weight</source>
        <translation>Poids corporel</translation>
    </message>
    <message>
        <source>No weight saved yet: &quot;Save as Today&apos;s Weight&quot; on the Body Mass Index tab keeps one a day.</source>
        <translation>Aucun poids enregistré&#xa0;: «&#xa0;Enregistrer comme poids du jour&#xa0;» dans l&apos;onglet Indice de masse corporelle en garde un par jour.</translation>
    </message>
    <message>
        <source>Saved weights</source>
        <translation>Poids enregistrés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the chosen weight</source>
        <translation>Supprimer le poids choisi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Poids (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>Delete the weight saved on %1?</source>
        <translation>Supprimer le poids enregistré le %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CalendarMonthModel</name>
    <message>
        <source>no workout</source>
        <translation>pas de séance</translation>
    </message>
    <message>
        <source>done</source>
        <translation>effectuée</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non effectuée</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>non renseignée</translation>
    </message>
    <message>
        <source>%1, custom workout</source>
        <translation>%1, séance personnalisée</translation>
    </message>
    <message>
        <source>C</source>
        <translation>P</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>imported workout</source>
        <translation>séance importée</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Jours de séance</translation>
    </message>
    <message>
        <source>Show in My Workouts</source>
        <translation>Afficher dans Mes séances</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série&#xa0;:</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>✔ done    ✘ not done    ? not reviewed    C custom    I imported</source>
        <translation>✔ effectuée    ✘ non effectuée    ? non renseignée    P personnalisée    I importée</translation>
    </message>
</context>
<context>
    <name>CalorieChart</name>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Calories of the last 31 diary days</source>
        <translation>Calories des 31 derniers jours du journal</translation>
    </message>
</context>
<context>
    <name>CalorieCounterPage</name>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Lipides (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Fibres (g)</translation>
    </message>
    <message>
        <source>Calorie goal</source>
        <translation>Objectif calorique</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Objectif de protéines</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Objectif de lipides</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Objectif de glucides</translation>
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
        <translation>%1 sur %2 %3</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>The foods eaten in the last 14 days, the most frequent first</source>
        <translation>Les aliments consommés ces 14 derniers jours, les plus fréquents en premier</translation>
    </message>
    <message>
        <source>Edit Food...</source>
        <translation>Modifier l&apos;aliment...</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Supprimer l&apos;aliment</translation>
    </message>
    <message>
        <source>No food was eaten in the last 14 days.</source>
        <translation>Aucun aliment consommé ces 14 derniers jours.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your foods? The diary keeps what you ate of it.</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» de vos aliments&#xa0;? Le journal garde ce que vous en avez mangé.</translation>
    </message>
    <message>
        <source>%1 (%2 g)</source>
        <translation>%1 (%2 g)</translation>
    </message>
    <message>
        <source>Type Name Of Food Eaten Here... </source>
        <translation>Nom de l&apos;aliment... </translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>CALORIES TOTALES</translation>
    </message>
    <message>
        <source>Food search</source>
        <translation>Recherche d&apos;aliments</translation>
    </message>
    <message>
        <source>FIND</source>
        <translation>TROUVER</translation>
    </message>
    <message>
        <source>Info / 100g</source>
        <translation>Valeurs / 100 g</translation>
    </message>
    <message>
        <source>Portion (g)</source>
        <translation>Portion (g)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Diary day</source>
        <translation>Jour du journal</translation>
    </message>
    <message>
        <source>remember to save after modifying an entry...</source>
        <translation>pensez à enregistrer après avoir modifié une entrée...</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Ajouter à la liste %1</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Retirer de la liste %1</translation>
    </message>
    <message>
        <source>No records were found!</source>
        <translation>Aucun enregistrement trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot delete an empty list!</source>
        <translation>Impossible de supprimer une liste vide&#xa0;!</translation>
    </message>
    <message>
        <source>%1 calories</source>
        <translation>%1 calories</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryModel</name>
    <message>
        <source>PROTEIN (g)</source>
        <translation>PROTÉINES (g)</translation>
    </message>
    <message>
        <source>FAT (g)</source>
        <translation>LIPIDES (g)</translation>
    </message>
    <message>
        <source>CARBOHYDRATE (g)</source>
        <translation>GLUCIDES (g)</translation>
    </message>
    <message>
        <source>%1, over the goal of %2</source>
        <translation>%1, au-dessus de l&apos;objectif de %2</translation>
    </message>
    <message>
        <source>%1, incomplete: a food has no value</source>
        <translation>%1, incomplet&#xa0;: un aliment n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>PETIT-DÉJEUNER</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>DÉJEUNER</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>DÎNER</translation>
    </message>
    <message>
        <source>SNACKS</source>
        <translation>EN-CAS</translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryPage</name>
    <message>
        <source>Calorie history</source>
        <translation>Historique des calories</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The record that begins on line %1 has a quote that is never closed.</source>
        <translation>L&apos;enregistrement qui commence à la ligne %1 a un guillemet qui n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has text after a closing quote.</source>
        <translation>L&apos;enregistrement qui commence à la ligne %1 a du texte après un guillemet fermant.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has a quote inside a field that does not begin with one.</source>
        <translation>L&apos;enregistrement qui commence à la ligne %1 a un guillemet dans un champ qui ne commence pas par un guillemet.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The record that begins on line %1 is far longer than a record can be: a quote may never be closed.</source>
        <translation>L&apos;enregistrement qui commence à la ligne %1 est bien plus long qu&apos;un enregistrement ne peut l&apos;être&#xa0;: un guillemet n&apos;est peut-être jamais fermé.</translation>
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
        <translation>L&apos;objectif calorique (kcal) est nécessaire pour des objectifs exprimés en parts de celui-ci.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation>Les parts totalisent %1&#xa0;%, et non 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Protein (%1)</source>
        <translation>Protéines (%1)</translation>
    </message>
    <message>
        <source>Fat (%1)</source>
        <translation>Lipides (%1)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Glucides (%1)</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Objectif calorique (kcal)</translation>
    </message>
</context>
<context>
    <name>DailyReport</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 séries de %1 rép.</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 - %2 - Custom workout from %3</source>
        <translation>%1 - %2 - Séance personnalisée proposée par %3</translation>
    </message>
    <message>
        <source>Daily Workout from %1</source>
        <translation>Séance du jour proposée par %1</translation>
    </message>
    <message>
        <source>%1 - Page 1</source>
        <translation>%1 - Page 1</translation>
    </message>
    <message>
        <source>%1 - Page 2</source>
        <translation>%1 - Page 2</translation>
    </message>
</context>
<context>
    <name>DaysListPrinting</name>
    <message>
        <source>Workout Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Séance d&apos;hier effectuée</translation>
    </message>
    <message>
        <source>Previous Workouts</source>
        <translation>Séances précédentes</translation>
    </message>
</context>
<context>
    <name>EnteredValue</name>
    <message>
        <source>above 0</source>
        <translation>strictement positif</translation>
    </message>
    <message>
        <source>from 0</source>
        <translation>positif ou nul</translation>
    </message>
    <message>
        <source>%1 must be a number %2 up to %3.</source>
        <translation>%1 doit être un nombre %2 d&apos;au plus %3.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Flat Bench Press</source>
        <translation>Développé couché</translation>
    </message>
    <message>
        <source>Incline Bench Press</source>
        <translation>Développé incliné</translation>
    </message>
    <message>
        <source>Decline Bench Press</source>
        <translation>Développé décliné</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Press</source>
        <translation>Développé couché haltères</translation>
    </message>
    <message>
        <source>Dumbell Incline Bench Press</source>
        <translation>Développé incliné haltères</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Flys</source>
        <translation>Écarté couché haltères</translation>
    </message>
    <message>
        <source>Tricep Cable Push Down</source>
        <translation>Extension triceps poulie haute</translation>
    </message>
    <message>
        <source>Tricep Kickback</source>
        <translation>Kickback triceps</translation>
    </message>
    <message>
        <source>Tricep Behind The Back Curls</source>
        <translation>Extension triceps derrière la nuque</translation>
    </message>
    <message>
        <source>Machine Lat Pull Down</source>
        <translation>Tirage vertical machine</translation>
    </message>
    <message>
        <source>Behind The Back Lat Pulldown</source>
        <translation>Tirage nuque</translation>
    </message>
    <message>
        <source>Seated Cable Row</source>
        <translation>Tirage horizontal poulie basse</translation>
    </message>
    <message>
        <source>T Bar Rows</source>
        <translation>Rowing barre T</translation>
    </message>
    <message>
        <source>Standing Curl</source>
        <translation>Curl debout</translation>
    </message>
    <message>
        <source>Alternate Dumbbell Curl</source>
        <translation>Curl alterné haltères</translation>
    </message>
    <message>
        <source>Machine Curls</source>
        <translation>Curl machine</translation>
    </message>
    <message>
        <source>Forearm Reverse Curls</source>
        <translation>Curl inversé avant-bras</translation>
    </message>
    <message>
        <source>Forearm Wrist Flexion</source>
        <translation>Flexion des poignets</translation>
    </message>
    <message>
        <source>Machine Squat</source>
        <translation>Squat machine</translation>
    </message>
    <message>
        <source>Machine Leg Press</source>
        <translation>Presse à cuisses</translation>
    </message>
    <message>
        <source>Machine Leg Extensions</source>
        <translation>Leg extension</translation>
    </message>
    <message>
        <source>Machine Leg Curls</source>
        <translation>Leg curl</translation>
    </message>
    <message>
        <source>Machine Hip Adduction</source>
        <translation>Adducteurs machine</translation>
    </message>
    <message>
        <source>Machine Calf Raises</source>
        <translation>Mollets debout machine</translation>
    </message>
    <message>
        <source>Machine Seated Calf Raise</source>
        <translation>Mollets assis machine</translation>
    </message>
    <message>
        <source>Machine Crunches</source>
        <translation>Crunch machine</translation>
    </message>
    <message>
        <source>Leg Raises</source>
        <translation>Relevés de jambes</translation>
    </message>
    <message>
        <source>Machine Shoulder Press</source>
        <translation>Développé épaules machine</translation>
    </message>
    <message>
        <source>Side Dumbell Raises</source>
        <translation>Élévations latérales haltères</translation>
    </message>
    <message>
        <source>Front Dumbell Raises</source>
        <translation>Élévations frontales haltères</translation>
    </message>
    <message>
        <source>Barbell Upright Rows</source>
        <translation>Tirage menton barre</translation>
    </message>
    <message>
        <source>Dumbbell Shoulder Shrugs</source>
        <translation>Shrugs haltères</translation>
    </message>
    <message>
        <source>Dumbell Upright Rows</source>
        <translation>Tirage menton haltères</translation>
    </message>
    <message>
        <source>Reverse Crunches</source>
        <translation>Crunch inversé</translation>
    </message>
    <message>
        <source>Side Dumbell Bends</source>
        <translation>Flexions latérales haltère</translation>
    </message>
    <message>
        <source>Hanging Leg Raise</source>
        <translation>Relevés de jambes suspendu</translation>
    </message>
    <message>
        <source>Machine Dips</source>
        <translation>Dips machine</translation>
    </message>
    <message>
        <source>30 Minute Treadmill</source>
        <translation>Tapis de course 30 minutes</translation>
    </message>
    <message>
        <source>Eliptical Machine</source>
        <translation>Vélo elliptique</translation>
    </message>
    <message>
        <source>25 Minute Treadmill</source>
        <translation>Tapis de course 25 minutes</translation>
    </message>
    <message>
        <source>Stair Stepper</source>
        <translation>Stepper</translation>
    </message>
    <message>
        <source>Standing Forearm Reverse Curls</source>
        <translation>Curl inversé debout avant-bras</translation>
    </message>
    <message>
        <source>20 Minute Treadmill</source>
        <translation>Tapis de course 20 minutes</translation>
    </message>
    <message>
        <source>10 Minute Treadmill</source>
        <translation>Tapis de course 10 minutes</translation>
    </message>
</context>
<context>
    <name>ExerciseChanges</name>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation>L&apos;exercice %1 n&apos;est pas dans le catalogue</translation>
    </message>
</context>
<context>
    <name>ExerciseMatcher</name>
    <message>
        <source>The list of exercise names could not be read.</source>
        <translation>La liste des noms d&apos;exercices n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>BrawnQuest cannot make its lock file %1 in the data folder (%2), so it cannot keep a second copy of BrawnQuest from using the same workouts.

BrawnQuest starts anyway: until the lock file can be made, run only one copy of BrawnQuest with this folder.

Data folder: %3</source>
        <translation>BrawnQuest ne peut pas créer son fichier de verrou %1 dans le dossier de données (%2)&#xa0;: il ne peut donc pas empêcher une deuxième instance de BrawnQuest d&apos;utiliser les mêmes séances.

BrawnQuest démarre malgré tout&#xa0;: tant que le fichier de verrou ne peut pas être créé, n&apos;exécutez qu&apos;une seule instance de BrawnQuest avec ce dossier.

Dossier de données&#xa0;: %3</translation>
    </message>
    <message>
        <source>BrawnQuest is already running with this data folder.

Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.

Data folder: %1</source>
        <translation>BrawnQuest est déjà en cours d&apos;exécution avec ce dossier de données.

Passez à la fenêtre de BrawnQuest déjà ouverte, ou fermez-la et relancez BrawnQuest.

Dossier de données&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FoodGrid</name>
    <message>
        <source>Foods found</source>
        <translation>Aliments trouvés</translation>
    </message>
</context>
<context>
    <name>FoodSearch</name>
    <message>
        <source>%1 (my food)</source>
        <translation>%1 (mon aliment)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>FoodWindow</name>
    <message>
        <source>Edit Food</source>
        <translation>Modifier l&apos;aliment</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Nouvel aliment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serving (optional)</source>
        <translation>Portion (facultatif)</translation>
    </message>
    <message>
        <source>1 slice</source>
        <translation>1 tranche</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Portion (g)</translation>
    </message>
    <message>
        <source>%1 per 100 g</source>
        <translation>%1 pour 100 g</translation>
    </message>
</context>
<context>
    <name>Generation</name>
    <message>
        <source>Did not find exercises for today!</source>
        <translation>Aucun exercice trouvé pour aujourd&apos;hui&#xa0;!</translation>
    </message>
    <message>
        <source>Goal was successfully changed from %1 to %2</source>
        <translation>L&apos;objectif est passé de %1 à %2</translation>
    </message>
</context>
<context>
    <name>Goal</name>
    <message>
        <source>Body Building</source>
        <translation>Musculation</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Perte de poids</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Remise en forme</translation>
    </message>
    <message>
        <source>Custom Workout</source>
        <translation>Séance personnalisée</translation>
    </message>
</context>
<context>
    <name>GoalsWindow</name>
    <message>
        <source>Daily Goals</source>
        <translation>Objectifs quotidiens</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Objectif calorique (kcal)</translation>
    </message>
    <message>
        <source>Macros in grams</source>
        <translation>Macros en grammes</translation>
    </message>
    <message>
        <source>Macros as % of the calorie goal</source>
        <translation>Macros en % de l&apos;objectif calorique</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Objectif de protéines</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Objectif de lipides</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Objectif de glucides</translation>
    </message>
</context>
<context>
    <name>HeartRatePage</name>
    <message>
        <source>About the training zones</source>
        <translation>À propos des zones d&apos;entraînement</translation>
    </message>
    <message>
        <source>ENTER YOUR CURRENT RHR</source>
        <translation>SAISISSEZ VOTRE FC AU REPOS</translation>
    </message>
    <message>
        <source>AND AGE</source>
        <translation>ET VOTRE ÂGE</translation>
    </message>
    <message>
        <source>Calculate My Zones</source>
        <translation>Calculer mes zones</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>RESTING HEART RATE</source>
        <translation>FC AU REPOS</translation>
    </message>
    <message>
        <source>CURRENT HEART RATE</source>
        <translation>FC ACTUELLE</translation>
    </message>
    <message>
        <source>Age must be greater than 15 years</source>
        <translation>L&apos;âge doit être supérieur à 15 ans</translation>
    </message>
    <message>
        <source>Current heart rate: %1</source>
        <translation>Fréquence cardiaque actuelle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HeartRateZones</name>
    <message>
        <source>&apos;%1&apos; is too large for a heart rate</source>
        <translation>«&#xa0;%1&#xa0;» est trop élevé pour une fréquence cardiaque</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Workout Date</source>
        <translation>Date de la séance</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Séance d&apos;hier effectuée</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Effectuée</translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation>Non effectuée</translation>
    </message>
    <message>
        <source>WorkOut Date</source>
        <translation>Date de la séance</translation>
    </message>
    <message>
        <source>Exercise Performed</source>
        <translation>Exercice effectué</translation>
    </message>
    <message>
        <source>Intensity Type</source>
        <translation>Type d&apos;intensité</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Rép.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Jours de séance</translation>
    </message>
    <message>
        <source>Exercises of the selected workout</source>
        <translation>Exercices de la séance choisie</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Mes notes du jour</translation>
    </message>
    <message>
        <source>Add Notes for the selected workout</source>
        <translation>Ajouter des notes à la séance choisie</translation>
    </message>
    <message>
        <source>First workout</source>
        <translation>Première séance</translation>
    </message>
    <message>
        <source>Previous Workout</source>
        <translation>Séance précédente</translation>
    </message>
    <message>
        <source>Next Workout</source>
        <translation>Séance suivante</translation>
    </message>
    <message>
        <source>Last Workout</source>
        <translation>Dernière séance</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>Imported, read-only</source>
        <translation>Importée, lecture seule</translation>
    </message>
    <message>
        <source>Imported workouts are read-only: they take no notes.</source>
        <translation>Les séances importées sont en lecture seule&#xa0;: elles ne prennent pas de notes.</translation>
    </message>
</context>
<context>
    <name>HttpModule</name>
    <message>
        <source>The answer from %1 was broken off: it is larger than %2.</source>
        <translation>La réponse de %1 a été interrompue&#xa0;: elle dépasse %2.</translation>
    </message>
</context>
<context>
    <name>HttpReplyReader</name>
    <message>
        <source>the connection was closed before the whole answer had arrived</source>
        <translation>la connexion a été fermée avant l&apos;arrivée de la réponse complète</translation>
    </message>
    <message>
        <source>it does not begin with an HTTP status line</source>
        <translation>elle ne commence pas par une ligne d&apos;état HTTP</translation>
    </message>
    <message>
        <source>a piece of the body is longer than it said</source>
        <translation>un morceau du corps est plus long qu&apos;annoncé</translation>
    </message>
    <message>
        <source>its length &quot;%1&quot; is not a number</source>
        <translation>sa longueur «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the size of a piece of the body, &quot;%1&quot;, is not a number</source>
        <translation>la taille d&apos;un morceau du corps, «&#xa0;%1&#xa0;», n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lecture de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>The workouts of &quot;%1&quot; were imported.</source>
        <translation>Les séances de «&#xa0;%1&#xa0;» ont été importées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no set the database does not have.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune série absente de la base de données.</translation>
    </message>
    <message>
        <source>Sets added: %1</source>
        <translation>Séries ajoutées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sets already there from an earlier import: %1</source>
        <translation>Séries déjà présentes d&apos;une importation précédente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sets of days the database already has: %1</source>
        <translation>Séries de jours déjà présents dans la base&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rows skipped: %1</source>
        <translation>Lignes écartées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import Workouts...</source>
        <translation>Importer des séances...</translation>
    </message>
    <message>
        <source>Remove Imported Workouts...</source>
        <translation>Retirer les séances importées...</translation>
    </message>
    <message>
        <source>Import Workouts</source>
        <translation>Importer des séances</translation>
    </message>
    <message>
        <source>Workout exports (*.csv *.txt);;All files (*)</source>
        <translation>Exports de séances (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importation de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was added.</source>
        <translation>L&apos;importation a été annulée&#xa0;: rien n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>ImportPreviewWindow</name>
    <message>
        <source>your earlier choice</source>
        <translation>votre choix précédent</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>même nom</translation>
    </message>
    <message>
        <source>similar name</source>
        <translation>nom proche</translation>
    </message>
    <message>
        <source>another name for it</source>
        <translation>autre nom du même exercice</translation>
    </message>
    <message>
        <source>kept unmapped before</source>
        <translation>déjà laissé sans correspondance</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>kilograms, as the file says</source>
        <translation>kilogrammes, comme l&apos;indique le fichier</translation>
    </message>
    <message>
        <source>pounds, as the file says</source>
        <translation>livres, comme l&apos;indique le fichier</translation>
    </message>
    <message>
        <source>given on each row, both units occur</source>
        <translation>indiquée à chaque ligne, les deux unités apparaissent</translation>
    </message>
    <message>
        <source>given on each row</source>
        <translation>indiquée à chaque ligne</translation>
    </message>
    <message>
        <source>Import Workouts: %1</source>
        <translation>Importer des séances&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weights in this file are in</source>
        <translation>Les poids de ce fichier sont en</translation>
    </message>
    <message>
        <source>The file does not say; the app that wrote it used the unit it was set to.</source>
        <translation>Le fichier ne l&apos;indique pas&#xa0;; l&apos;application qui l&apos;a écrit utilisait l&apos;unité pour laquelle elle était réglée.</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Weights in:</source>
        <translation>Poids en&#xa0;:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Lignes écartées</translation>
    </message>
    <message>
        <source>Exercises in the file</source>
        <translation>Exercices du fichier</translation>
    </message>
    <message>
        <source>Catalogue exercise</source>
        <translation>Exercice du catalogue</translation>
    </message>
    <message>
        <source>Found by</source>
        <translation>Trouvé par</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>Absent du catalogue</translation>
    </message>
    <message>
        <source>Pick the catalogue exercise each name stands for, or keep it unmapped: its sets are kept, but count for no exercise. The choice is remembered for the next import.</source>
        <translation>Choisissez l&apos;exercice du catalogue auquel correspond chaque nom, ou laissez-le sans correspondance&#xa0;: ses séries sont conservées, mais ne comptent pour aucun exercice. Le choix est retenu pour la prochaine importation.</translation>
    </message>
    <message>
        <source>Catalogue exercise for %1</source>
        <translation>Exercice du catalogue pour %1</translation>
    </message>
    <message>
        <source>(keep unmapped)</source>
        <translation>(sans correspondance)</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>votre choix</translation>
    </message>
    <message>
        <source>kept unmapped</source>
        <translation>laissé sans correspondance</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Import Workouts</source>
        <translation>Importation des séances</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <source>That import is no longer in the database.</source>
        <translation>Cette importation n&apos;est plus dans la base de données.</translation>
    </message>
</context>
<context>
    <name>ImportRunsWindow</name>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Remove Imported Workouts</source>
        <translation>Retirer les séances importées</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importations</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importé le</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>No workouts imported yet: &quot;Import Workouts...&quot; in the File menu brings them in.</source>
        <translation>Aucune séance importée pour l&apos;instant&#xa0;: «&#xa0;Importer des séances...&#xa0;» dans le menu Fichier permet de les importer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the chosen import</source>
        <translation>Retirer l&apos;importation choisie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove the import of &quot;%1&quot; made on %2, and its sets (%3)?</source>
        <translation>Retirer l&apos;importation de «&#xa0;%1&#xa0;» faite le %2, ainsi que ses séries (%3)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ImportedSessions</name>
    <message>
        <source>Warm-up only</source>
        <translation>Échauffement seul</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>Importée (%1)</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importée</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 série</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 séries</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is %2 MB, far larger than a settings file can be. BrawnQuest does not use it and leaves it as it is.</source>
        <translation>Le fichier de paramètres %1 fait %2 Mo, bien plus qu&apos;un fichier de paramètres ne peut faire. BrawnQuest ne l&apos;utilise pas et le laisse tel quel.</translation>
    </message>
</context>
<context>
    <name>Intensity</name>
    <message>
        <source>Easy Bodybuilding</source>
        <translation>Musculation facile</translation>
    </message>
    <message>
        <source>Normal Bodybuilding</source>
        <translation>Musculation normale</translation>
    </message>
    <message>
        <source>Advanced Bodybuilding</source>
        <translation>Musculation avancée</translation>
    </message>
    <message>
        <source>Easy Weight Loss</source>
        <translation>Perte de poids facile</translation>
    </message>
    <message>
        <source>Normal Weight Loss</source>
        <translation>Perte de poids normale</translation>
    </message>
    <message>
        <source>Advanced Weight Loss</source>
        <translation>Perte de poids avancée</translation>
    </message>
    <message>
        <source>Easy Fitness</source>
        <translation>Remise en forme facile</translation>
    </message>
    <message>
        <source>Normal Fitness</source>
        <translation>Remise en forme normale</translation>
    </message>
    <message>
        <source>Advanced Fitness</source>
        <translation>Remise en forme avancée</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>IntensityMenu</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Raise Weights Without a Rest</source>
        <translation>Augmenter les poids sans repos</translation>
    </message>
    <message>
        <source>Show Weights in Kilograms</source>
        <translation>Afficher les poids en kilogrammes</translation>
    </message>
    <message>
        <source>This change will only be reflected on your next workout</source>
        <translation>Ce changement ne prendra effet qu&apos;à votre prochaine séance</translation>
    </message>
</context>
<context>
    <name>InteractiveTab</name>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interactif (Internet)</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Exercices expliqués en ligne</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Forums santé et forme</translation>
    </message>
</context>
<context>
    <name>JpegResource</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 introuvable</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than any this program shows</source>
        <translation>Une image de %1 x %2 pixels est plus grande que toutes celles que ce programme affiche</translation>
    </message>
    <message>
        <source>Not enough memory for a picture</source>
        <translation>Mémoire insuffisante pour une image</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when BrawnQuest is next started.</source>
        <translation>La langue changera au prochain démarrage de BrawnQuest.</translation>
    </message>
</context>
<context>
    <name>Meals</name>
    <message>
        <source>Breakfast</source>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>En-cas</translation>
    </message>
</context>
<context>
    <name>MuscleGroup</name>
    <message>
        <source>Chest and Triceps</source>
        <translation>Pectoraux et triceps</translation>
    </message>
    <message>
        <source>Back, Biceps and Forearms</source>
        <translation>Dos, biceps et avant-bras</translation>
    </message>
    <message>
        <source>Legs and Abs</source>
        <translation>Jambes et abdos</translation>
    </message>
    <message>
        <source>Shoulders and Abs</source>
        <translation>Épaules et abdos</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une quantité valide</translation>
    </message>
</context>
<context>
    <name>NutrientPanel</name>
    <message>
        <source>Calories (Kcal)</source>
        <translation>Calories (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Lipid Total [fat] (g)</source>
        <translation>Lipides totaux (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Fiber Tot (g)</source>
        <translation>Fibres tot. (g)</translation>
    </message>
    <message>
        <source>Sugars Totals</source>
        <translation>Sucres totaux</translation>
    </message>
    <message>
        <source>Saturated (g)</source>
        <translation>Saturés (g)</translation>
    </message>
    <message>
        <source>Monounsat.(g)</source>
        <translation>Mono-insat. (g)</translation>
    </message>
    <message>
        <source>Polyunsat. (g)</source>
        <translation>Poly-insat. (g)</translation>
    </message>
    <message>
        <source>Cholesterol (mg)</source>
        <translation>Cholestérol (mg)</translation>
    </message>
</context>
<context>
    <name>NutritionCommands</name>
    <message>
        <source>Show Macros</source>
        <translation>Afficher les macros</translation>
    </message>
</context>
<context>
    <name>PassOffer</name>
    <message>
        <source>The pass picture that was sent cannot be used: %1.</source>
        <translation>L&apos;image du pass envoyée ne peut pas être utilisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The pass picture that was sent is not a GIF picture.</source>
        <translation>L&apos;image du pass envoyée n&apos;est pas une image GIF.</translation>
    </message>
</context>
<context>
    <name>PassPictureCheck</name>
    <message>
        <source>it is %1 × %2 pixels, more than %3 × %4</source>
        <translation>elle fait %1 × %2 pixels, plus que %3 × %4</translation>
    </message>
    <message>
        <source>it breaks off before its end</source>
        <translation>elle s&apos;interrompt avant sa fin</translation>
    </message>
    <message>
        <source>a frame of it reaches past %1 × %2</source>
        <translation>une de ses images dépasse %1 × %2</translation>
    </message>
    <message>
        <source>it has more than %1 frames</source>
        <translation>elle a plus de %1 images</translation>
    </message>
    <message>
        <source>its frames together have more than %1 pixels</source>
        <translation>ses images réunies ont plus de %1 pixels</translation>
    </message>
</context>
<context>
    <name>PersonalRecords</name>
    <message>
        <source>Record: %1 on %2, one-rep max %3 %4 (Epley)</source>
        <translation>Record&#xa0;: %1 le %2, max sur 1 rép. %3 %4 (Epley)</translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation>Nouveau record&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (imported from %2)</source>
        <translation>%1 (importé de %2)</translation>
    </message>
</context>
<context>
    <name>PictureTabs</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>PlateLoading</name>
    <message>
        <source>%1 is below the %2 bar</source>
        <translation>%1 est inférieur au poids de la barre (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2 or %3</source>
        <translation>%1 ne peut pas être chargé&#xa0;: %2 ou %3</translation>
    </message>
    <message>
        <source>Bar only</source>
        <translation>Barre seule</translation>
    </message>
    <message>
        <source>Plates a side: %1</source>
        <translation>Par côté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PlateOptions</name>
    <message>
        <source>The bar or plates in options.ini are not usable (a plate must weigh more than 0 and at most 100 lb, a bar at most 1,000 lb): the default bar and plates are used.</source>
        <translation>La barre ou les disques de options.ini ne sont pas utilisables (un disque doit peser plus de 0 et au plus 100 lb, une barre au plus 1 000 lb)&#xa0;: la barre et les disques par défaut sont utilisés.</translation>
    </message>
</context>
<context>
    <name>PrintJobWatch</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The job could not be printed on %1: %2.</source>
        <translation>La tâche n&apos;a pas pu être imprimée sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Sent to %1 (job %2)</source>
        <translation>Envoyé à %1 (tâche %2)</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Imprimé sur %1</translation>
    </message>
    <message>
        <source>the printing system aborted the job</source>
        <translation>le système d&apos;impression a interrompu la tâche</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>la tâche a été annulée</translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <source>Your workout is being printed</source>
        <translation>Votre séance est en cours d&apos;impression</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Impression terminée</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>the pages could not be written</source>
        <translation>les pages n&apos;ont pas pu être écrites</translation>
    </message>
    <message>
        <source>No printer found, and &quot;%1&quot; could not be saved: %2.</source>
        <translation>Aucune imprimante trouvée, et «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No printer found: saved %1</source>
        <translation>Aucune imprimante trouvée&#xa0;: %1 enregistré</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>The charts cannot be drawn</source>
        <translation>Les graphiques ne peuvent pas être dessinés</translation>
    </message>
    <message>
        <source>The network cannot be used</source>
        <translation>Le réseau ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>Nothing can be printed</source>
        <translation>Rien ne peut être imprimé</translation>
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
        <translation>L&apos;exercice %1 n&apos;est pas dans le catalogue</translation>
    </message>
    <message>
        <source>%1 of %2 reviewed workouts since the last raise</source>
        <translation>%1 séances évaluées sur %2 depuis la dernière augmentation</translation>
    </message>
    <message>
        <source>raise due: the next workout done raises the weight to %1</source>
        <translation>augmentation due&#xa0;: la prochaine séance effectuée porte le poids à %1</translation>
    </message>
    <message>
        <source>waiting for a rest of more than %1 days</source>
        <translation>en attente d&apos;un repos de plus de %1 jours</translation>
    </message>
    <message>
        <source>no further automatic raise: change the weight by hand</source>
        <translation>plus d&apos;augmentation automatique&#xa0;: modifiez le poids à la main</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QtNetworkHttp</name>
    <message>
        <source>Connection timed out: no complete answer within %1 s</source>
        <translation>Délai de connexion dépassé&#xa0;: aucune réponse complète en %1 s</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>Le protocole «&#xa0;%1&#xa0;» est inconnu</translation>
    </message>
    <message>
        <source>Secure connections (https) cannot be made on this computer</source>
        <translation>Les connexions sécurisées (https) sont impossibles sur cet ordinateur</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Erreur lors du transfert de %1 - le serveur a répondu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to a file on this computer, %2: that is not followed.</source>
        <translation>Le serveur %1 a redirigé la requête vers un fichier de cet ordinateur, %2&#xa0;: cette redirection n&apos;est pas suivie.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to another server, %2: only addresses on %1 are followed.</source>
        <translation>Le serveur %1 a redirigé la requête vers un autre serveur, %2&#xa0;: seules les adresses de %1 sont suivies.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on more than %2 times.</source>
        <translation>Le serveur %1 a redirigé la requête plus de %2 fois.</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <translation>Le transfert a été arrêté</translation>
    </message>
    <message>
        <source>The answer from %1 is broken: %2</source>
        <translation>La réponse de %1 est invalide&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Record (%1)</source>
        <translation>Record (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Rép.</translation>
    </message>
    <message>
        <source>One-rep max, Epley (%1)</source>
        <translation>Max sur 1 rép., Epley (%1)</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT %1</source>
        <translation>GÉRANTS DE SALLE&#xa0;: DOUBLEZ VOS ADHÉRENTS SUR %1</translation>
    </message>
</context>
<context>
    <name>RestTimer</name>
    <message>
        <source>Rest stopped</source>
        <translation>Repos arrêté</translation>
    </message>
    <message>
        <source>Rest started: %1</source>
        <translation>Repos commencé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rest: %1 left</source>
        <translation>Repos&#xa0;: %1 restant</translation>
    </message>
    <message>
        <source>START REST</source>
        <translation>DÉBUT REPOS</translation>
    </message>
    <message>
        <source>STOP REST</source>
        <translation>FIN REPOS</translation>
    </message>
    <message>
        <source>Start or stop the rest between sets</source>
        <translation>Commencer ou arrêter le repos entre les séries</translation>
    </message>
    <message>
        <source>Rest timer</source>
        <translation>Minuteur de repos</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Repos %1</translation>
    </message>
    <message>
        <source>Rest over!</source>
        <translation>Repos terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Repos terminé</translation>
    </message>
    <message>
        <source>Time for your next set</source>
        <translation>C&apos;est l&apos;heure de votre prochaine série</translation>
    </message>
</context>
<context>
    <name>RestoringCopy</name>
    <message>
        <source>it</source>
        <translation>il</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is full (%2)</source>
        <translation>le dossier de données «&#xa0;%1&#xa0;» est plein (%2)</translation>
    </message>
    <message>
        <source>it cannot be copied into the data folder &quot;%1&quot; (%2)</source>
        <translation>il ne peut pas être copié dans le dossier de données «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it cannot be used: %2</source>
        <translation>le fichier «&#xa0;%1&#xa0;» qui l&apos;accompagne ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it</source>
        <translation>le fichier «&#xa0;%1&#xa0;» qui l&apos;accompagne</translation>
    </message>
    <message>
        <source>its journal &quot;%1&quot; belongs to a transaction over several databases, which BrawnQuest never writes</source>
        <translation>son journal «&#xa0;%1&#xa0;» appartient à une transaction sur plusieurs bases de données, ce que BrawnQuest n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>This program will automatically increase weight for you, but for the 1st day you must input the amount of weight you can comfortably lift for 10 reps. Please change the 1 to this weight amount, you only have to do this once.</source>
        <translation>Ce programme augmentera automatiquement les poids pour vous, mais pour le premier jour vous devez saisir le poids que vous soulevez confortablement pour 10 répétitions. Remplacez le 1 par ce poids&#xa0;: vous n&apos;aurez à le faire qu&apos;une fois.</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value label&apos;s name for screen readers: its caption, then its value.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StartingWeights</name>
    <message>
        <source>A starting weight must be from 1 to 250 lbs.</source>
        <translation>Un poids de départ doit être compris entre 1 et 250 lb.</translation>
    </message>
</context>
<context>
    <name>StartingWeightsWindow</name>
    <message>
        <source>from %1 %2 × %3 on %4</source>
        <translation>d&apos;après %1 %2 × %3 le %4</translation>
    </message>
    <message>
        <source>Starting Weights</source>
        <translation>Poids de départ</translation>
    </message>
    <message>
        <source>These exercises still start at 1. Each proposal is the best working set of its latest imported session, brought to the exercise&apos;s reps. Keep the ones you want, change a weight if you like, and press OK.</source>
        <translation>Ces exercices commencent encore à 1. Chaque proposition est la meilleure série de travail de la dernière séance importée, ramenée aux répétitions de l&apos;exercice. Gardez celles que vous voulez, modifiez un poids si vous le souhaitez, puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start %1 at the weight proposed</source>
        <translation>Commencer %1 au poids proposé</translation>
    </message>
    <message>
        <source>Starting weight of %1 in %2</source>
        <translation>Poids de départ de %1 en %2</translation>
    </message>
    <message>
        <source>The starting weight of %1 must lie between %2 and %3 %4.</source>
        <translation>Le poids de départ de %1 doit être compris entre %2 et %3 %4.</translation>
    </message>
</context>
<context>
    <name>StoreDefinitions</name>
    <message>
        <source>The program&apos;s own database layout cannot be read</source>
        <translation>La structure de base de données du programme ne peut pas être lue</translation>
    </message>
    <message>
        <source>it has no %1 %2</source>
        <translation>il n&apos;a pas d&apos;objet %1 %2</translation>
    </message>
    <message>
        <source>its %1 %2 is not the one BrawnQuest defines</source>
        <translation>son objet %1 %2 n&apos;est pas celui que BrawnQuest définit</translation>
    </message>
    <message>
        <source>it has an extra %1 %2, which BrawnQuest never makes</source>
        <translation>il a un objet %1 %2 en trop, que BrawnQuest ne crée jamais</translation>
    </message>
</context>
<context>
    <name>StoreFileMenu</name>
    <message>
        <source>Export Body Weight (CSV)...</source>
        <translation>Exporter le poids corporel (CSV)...</translation>
    </message>
    <message>
        <source>Export Body Weight</source>
        <translation>Exporter le poids corporel</translation>
    </message>
    <message>
        <source>BrawnQuest databases (*.mdb);;All files (*)</source>
        <translation>Bases de données BrawnQuest (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Back Up Database...</source>
        <translation>Sauvegarder la base de données...</translation>
    </message>
    <message>
        <source>Restore Database...</source>
        <translation>Restaurer la base de données...</translation>
    </message>
    <message>
        <source>Export Workouts (CSV)...</source>
        <translation>Exporter les séances (CSV)...</translation>
    </message>
    <message>
        <source>Export Food Diary (CSV)...</source>
        <translation>Exporter le journal alimentaire (CSV)...</translation>
    </message>
    <message>
        <source>Back Up Database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message>
        <source>The database was backed up to &quot;%1&quot;.</source>
        <translation>La base de données a été sauvegardée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation>Restaurer la base de données</translation>
    </message>
    <message>
        <source>The database was restored from &quot;%1&quot;. The replaced database was kept as &quot;%2&quot;.
The program now starts over on the restored database.</source>
        <translation>La base de données a été restaurée depuis «&#xa0;%1&#xa0;». La base remplacée a été conservée sous le nom «&#xa0;%2&#xa0;».
Le programme redémarre sur la base restaurée.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été écrit.</translation>
    </message>
    <message>
        <source>Export Workouts</source>
        <translation>Exporter les séances</translation>
    </message>
    <message>
        <source>Export Food Diary</source>
        <translation>Exporter le journal alimentaire</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>The backup &quot;%1&quot; could not be written: %2</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>it keeps a write-ahead log (WAL journal mode), which a BrawnQuest database never does</source>
        <translation>il tient un journal à écriture anticipée (mode de journal WAL), ce qu&apos;une base de données BrawnQuest ne fait jamais</translation>
    </message>
    <message>
        <source>it was written by a newer version of BrawnQuest (store layout %1; this version knows layouts up to %2)</source>
        <translation>il a été écrit par une version plus récente de BrawnQuest (structure %1&#xa0;; cette version connaît les structures jusqu&apos;à %2)</translation>
    </message>
    <message>
        <source>it cannot be brought from store layout %1 to %2 (%3)</source>
        <translation>il ne peut pas passer de la structure %1 à la structure %2 (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.
The current database was not changed.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être restauré&#xa0;: %2.
La base de données actuelle n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>A backup cannot be written over the database in use.</source>
        <translation>Une sauvegarde ne peut pas être écrite sur la base de données en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>it is the database in use</source>
        <translation>c&apos;est la base de données en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>the current database cannot be moved aside</source>
        <translation>la base de données actuelle ne peut pas être mise de côté</translation>
    </message>
    <message>
        <source>it cannot be put in place</source>
        <translation>il ne peut pas être mis en place</translation>
    </message>
</context>
<context>
    <name>StoreShape</name>
    <message>
        <source>%1 is not a BrawnQuest store: it has no %2.</source>
        <translation>%1 n&apos;est pas une base BrawnQuest&#xa0;: il lui manque %2.</translation>
    </message>
</context>
<context>
    <name>StoreVersion</name>
    <message>
        <source>%1 was written by a newer version of BrawnQuest (store layout %2; this version knows layouts up to %3). It has been left unchanged: open it with the newer version.</source>
        <translation>%1 a été écrit par une version plus récente de BrawnQuest (structure %2&#xa0;; cette version connaît les structures jusqu&apos;à %3). Il n&apos;a pas été modifié&#xa0;: ouvrez-le avec la version plus récente.</translation>
    </message>
    <message>
        <source>no copy of the old file could be written to %1</source>
        <translation>aucune copie de l&apos;ancien fichier n&apos;a pu être écrite dans %1</translation>
    </message>
    <message>
        <source>%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4</source>
        <translation>%1 n&apos;a pas pu passer de la structure %2 à la structure %3 et n&apos;a pas été modifié&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The pass picture %1 is not shown: %2.</source>
        <translation>L&apos;image du pass %1 n&apos;est pas affichée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start. This is your last workout, of %2.</source>
        <translation>Lecture seule&#xa0;: %1 ne peut pas être écrit, aucun nouveau jour ne peut donc commencer. Voici votre dernière séance, du %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start, and it holds no workout yet.</source>
        <translation>Lecture seule&#xa0;: %1 ne peut pas être écrit, aucun nouveau jour ne peut donc commencer, et il ne contient encore aucune séance.</translation>
    </message>
    <message>
        <source>The pass picture %1 cannot be read: %2</source>
        <translation>L&apos;image du pass %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>Entraînez-vous à deux&#xa0;!</translation>
    </message>
    <message>
        <source>Print a free 7-day gym pass for your friends and bring them along to a participating gym.</source>
        <translation>Imprimez un pass gratuit de 7 jours pour vos amis et emmenez-les dans une salle partenaire.</translation>
    </message>
    <message>
        <source>Free pass picture</source>
        <translation>Image du pass gratuit</translation>
    </message>
    <message>
        <source>Print free 7 day pass</source>
        <translation>Imprimer le pass</translation>
    </message>
    <message>
        <source>Start today&apos;s workout</source>
        <translation>Commencer la séance</translation>
    </message>
    <message>
        <source>There is a problem with your software!</source>
        <translation>Votre logiciel rencontre un problème&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Calendar...</source>
        <translation>Calendrier...</translation>
    </message>
    <message>
        <source>Body Weight...</source>
        <translation>Poids corporel...</translation>
    </message>
    <message>
        <source>Records...</source>
        <translation>Records...</translation>
    </message>
    <message>
        <source>Daily Goals...</source>
        <translation>Objectifs quotidiens...</translation>
    </message>
    <message>
        <source>New Food...</source>
        <translation>Nouvel aliment...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Intensity: Easy</source>
        <translation>Intensité&#xa0;: facile</translation>
    </message>
    <message>
        <source>Intensity: Normal</source>
        <translation>Intensité&#xa0;: normale</translation>
    </message>
    <message>
        <source>Intensity: Advanced</source>
        <translation>Intensité&#xa0;: avancée</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Intensity</source>
        <translation>&amp;Intensité</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>A&amp;vertissement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>Parlez de BrawnQuest à vos amis&#xa0;!</translation>
    </message>
    <message>
        <source>Today&apos;s Workout</source>
        <translation>Séance du jour</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Mes séances</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactif</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Imprimer la séance</translation>
    </message>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>Imprimer pass 7 jours</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Indice de masse corporelle</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Inviter un ami</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Compteur de calories</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Historique des calories</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Key: %1</source>
        <translation>Touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>This program is designed to add or subtract weight at the perfect time for maximum 
results.In order to do this properly, you must provide accurate information about your 
past workouts.If you did not complete yesterday&apos;s workout 100%, then please select 
NO, if your workout was completed 100% please select YES.</source>
        <translation>Ce programme est conçu pour ajouter ou retirer du poids au moment idéal pour des 
résultats optimaux. Pour cela, vous devez fournir des informations exactes sur vos 
séances passées. Si vous n&apos;avez pas effectué la séance d&apos;hier à 100&#xa0;%, choisissez 
NON&#xa0;; si vous l&apos;avez effectuée à 100&#xa0;%, choisissez OUI.</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>Avez-vous terminé la séance d&apos;hier&#xa0;?</translation>
    </message>
    <message>
        <source>YESTERDAY&apos;S WORKOUT</source>
        <translation>SÉANCE D&apos;HIER</translation>
    </message>
    <message>
        <source>Yes, yesterday&apos;s workout was completed</source>
        <translation>Oui, la séance d&apos;hier a été effectuée</translation>
    </message>
    <message>
        <source>No, yesterday&apos;s workout was not completed</source>
        <translation>Non, la séance d&apos;hier n&apos;a pas été effectuée</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>the key that answers yes</comment>
        <translation>O</translation>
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
        <translation>Calculez votre pouls</translation>
    </message>
    <message>
        <source>Find your pulse at the wrist or at the neck. Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Trouvez votre pouls au poignet ou au cou. Cliquez sur CALCULER, puis comptez chaque battement pendant 15 secondes.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Find a strong source of your pulse and start counting once you have clicked the button.</source>
        <translation>Trouvez un endroit où votre pouls se sent bien et commencez à compter dès que vous avez cliqué sur le bouton.</translation>
    </message>
    <message>
        <source>HR CALC</source>
        <translation>CALCUL FC</translation>
    </message>
    <message>
        <source>Please enter the total now!</source>
        <translation>Veuillez saisir le total maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>Seconds counted: %1</source>
        <translation>Secondes comptées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Tdm1</name>
    <message>
        <source>Your workouts can be read, but nothing you change can be stored. Give your user write permission on the store and its folder, or copy the folder to one you can write and start BrawnQuest with --data-dir on that copy.</source>
        <translation>Vos séances peuvent être lues, mais rien de ce que vous modifiez ne peut être enregistré. Donnez à votre utilisateur le droit d&apos;écriture sur la base et son dossier, ou copiez le dossier dans un emplacement où vous pouvez écrire et lancez BrawnQuest avec --data-dir sur cette copie.</translation>
    </message>
    <message>
        <source>The data module has not been created</source>
        <translation>Le module de données n&apos;a pas été créé</translation>
    </message>
    <message>
        <source>The store %1 cannot be written (%2).

%3</source>
        <translation>La base %1 ne peut pas être écrite (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: its folder cannot be written (%2).

%3</source>
        <translation>La base %1 ne peut pas être écrite&#xa0;: son dossier ne peut pas être écrit (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: %2</source>
        <translation>La base %1 ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store cannot be reopened inside a transaction</source>
        <translation>La base ne peut pas être rouverte au milieu d&apos;une transaction</translation>
    </message>
    <message>
        <source>The store cannot be closed inside a transaction</source>
        <translation>La base ne peut pas être fermée au milieu d&apos;une transaction</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>La base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>The action was not completed and has been undone</source>
        <translation>L&apos;action n&apos;a pas abouti et a été annulée</translation>
    </message>
</context>
<context>
    <name>TfmCustom</name>
    <message>
        <source>Custom Workout</source>
        <translation>Séance personnalisée</translation>
    </message>
    <message>
        <source>Exercises to choose from...</source>
        <translation>Exercices au choix...</translation>
    </message>
    <message>
        <source>Exercises to choose from</source>
        <translation>Exercices au choix</translation>
    </message>
    <message>
        <source>Move to custom workout</source>
        <translation>Ajouter à la séance personnalisée</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move all back</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>VALIDER</translation>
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
&lt;h2&gt;Avertissement&lt;/h2&gt;
&lt;p&gt;BrawnQuest est une aide à la planification de l&apos;exercice physique. Il ne constitue pas un avis médical. Avant de commencer ce programme
ou tout autre programme d&apos;exercice, faites un bilan médical complet et demandez à votre médecin si les exercices, les poids
et les durées que propose le programme vous conviennent.&lt;/p&gt;
&lt;p&gt;N&apos;utilisez pas ce programme si vous êtes enceinte ou pourriez l&apos;être, si vous souffrez ou avez souffert d&apos;une maladie cardiaque,
d&apos;hypertension artérielle, de douleurs thoraciques, de vertiges ou d&apos;évanouissements, de difficultés respiratoires, de diabète, d&apos;une blessure
ou d&apos;une affection des os, des articulations, du dos ou des muscles que l&apos;exercice pourrait aggraver, si vous vous remettez d&apos;une maladie
ou d&apos;une opération, ou si votre médecin vous a conseillé de limiter votre activité physique. Arrêtez immédiatement l&apos;exercice et consultez
un médecin si vous ressentez une douleur, un malaise, un essoufflement ou une gêne de quelque nature que ce soit.&lt;/p&gt;
&lt;p&gt;La musculation et l&apos;exercice cardiovasculaire comportent un risque inhérent de blessure, notamment en soulevant des poids
trop lourds, par une mauvaise technique ou à cause du matériel. Adoptez une exécution correcte, échauffez-vous avant chaque
séance, faites-vous assister pour les poids libres et suivez les instructions du fabricant du matériel et du personnel de
votre salle. Vous pratiquez tout exercice à vos propres risques.&lt;/p&gt;
&lt;p&gt;Les enfants et les adolescents ne doivent utiliser ce programme ou tout matériel d&apos;exercice que sous la surveillance d&apos;un
adulte responsable.&lt;/p&gt;
&lt;p&gt;Le programme et ses informations sont fournis «&#xa0;en l&apos;état&#xa0;», sans garantie d&apos;aucune sorte, expresse ou implicite,
y compris, sans s&apos;y limiter, les garanties d&apos;exactitude, d&apos;exhaustivité, de qualité marchande ou d&apos;adéquation à un usage
particulier. Aucune garantie n&apos;est donnée que le programme répondra à vos besoins ou que ses résultats seront atteints.&lt;/p&gt;
&lt;p&gt;Les affirmations concernant ce programme et les produits qui y sont mentionnés n&apos;ont pas été évaluées par la Food and Drug
Administration des États-Unis. Elles ne sont pas destinées à diagnostiquer, traiter, guérir ou prévenir une quelconque maladie.&lt;/p&gt;
&lt;p&gt;En utilisant ce programme, vous acceptez de dégager de toute responsabilité son éditeur, ses distributeurs ainsi que leurs employés et agents
pour toute réclamation, perte, blessure ou tout dommage, direct ou indirect, résultant de votre utilisation du programme ou des exercices
et informations qu&apos;il contient.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Legal Disclaimer</source>
        <translation>Avertissement juridique</translation>
    </message>
    <message>
        <source>Legal disclaimer</source>
        <translation>Avertissement juridique</translation>
    </message>
    <message>
        <source>Scroll the disclaimer</source>
        <translation>Faire défiler l&apos;avertissement</translation>
    </message>
    <message>
        <source>This is a translation: the English text is the one that holds.</source>
        <translation>Ceci est une traduction&#xa0;: seul le texte anglais fait foi.</translation>
    </message>
    <message>
        <source>Show the English Text</source>
        <translation>Afficher le texte anglais</translation>
    </message>
    <message>
        <source>Show the Translation</source>
        <translation>Afficher la traduction</translation>
    </message>
</context>
<context>
    <name>TfmExercise</name>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Weight must be a number of kilograms from %1 to %2</source>
        <translation>Le poids doit être un nombre de kilogrammes de %1 à %2</translation>
    </message>
    <message>
        <source>Weight must be a whole number of pounds from %1 to %2</source>
        <translation>Le poids doit être un nombre entier de livres de %1 à %2</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Exercise View</source>
        <translation>Vue de l&apos;exercice</translation>
    </message>
    <message>
        <source>Exercise picture</source>
        <translation>Image de l&apos;exercice</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Rép.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progrès...</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Poids (kg)</translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation>Poids en kilogrammes</translation>
    </message>
    <message>
        <source>Reps must be a whole number from 1 to 100</source>
        <translation>Les répétitions doivent être un nombre entier de 1 à 100</translation>
    </message>
    <message>
        <source>Please enter a weight</source>
        <translation>Veuillez saisir un poids</translation>
    </message>
</context>
<context>
    <name>TfmPrint</name>
    <message>
        <source>Print result</source>
        <translation>Résultat de l&apos;impression</translation>
    </message>
    <message>
        <source>Print Free Pass</source>
        <translation>Imprimer le pass gratuit</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pass gratuit de 7 jours</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Votre pass gratuit de 7 jours apparaît ici dès votre inscription.</translation>
    </message>
    <message>
        <source>Terms of the free pass</source>
        <translation>Conditions du pass gratuit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Print the free pass</source>
        <translation>Imprimer le pass gratuit</translation>
    </message>
</context>
<context>
    <name>TfmRecords</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>No records yet: a record is an exercise&apos;s heaviest weight on a workout reviewed as done.</source>
        <translation>Aucun record pour l&apos;instant&#xa0;: un record est le poids le plus lourd d&apos;un exercice lors d&apos;une séance évaluée comme effectuée.</translation>
    </message>
    <message>
        <source>Records list</source>
        <translation>Liste des records</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>One-rep max estimated by Epley&apos;s formula: weight × (1 + reps ÷ 30), with the exercise&apos;s reps in the catalogue (an imported set&apos;s own). F2 to F6 sort by a column.</source>
        <translation>Max sur une répétition estimé par la formule d&apos;Epley&#xa0;: poids × (1 + répétitions ÷ 30), avec les répétitions de l&apos;exercice dans le catalogue (celles de la série pour une série importée). F2 à F6 trient selon une colonne.</translation>
    </message>
</context>
<context>
    <name>TfmRegWeb</name>
    <message>
        <source>We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass 
<byte value="xd"/>at any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.</source>
        <translation>Nous n&apos;avons pas encore de salle dans votre code postal sur notre réseau, mais vous pouvez utiliser le pass gratuit de 7 jours Pan-Club 
<byte value="xd"/>dans n&apos;importe quelle salle de votre secteur pour un essai gratuit, car la plupart des salles acceptent nos pass de 7 jours.</translation>
    </message>
    <message>
        <source>Free Gym Pass</source>
        <translation>Pass gratuit</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pass gratuit de 7 jours</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Inscrivez-vous et nous trouverons une salle partenaire près de chez vous.</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Please make sure you are connected to the Internet!</source>
        <translation>Vérifiez que vous êtes connecté à Internet&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter an email address!</source>
        <translation>Veuillez saisir une adresse e-mail&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter a zip code!</source>
        <translation>Veuillez saisir un code postal&#xa0;!</translation>
    </message>
    <message>
        <source>Already registered</source>
        <translation>Déjà inscrit</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Welcome to BrawnQuest</source>
        <translation>Bienvenue dans BrawnQuest</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>Bienvenue dans BrawnQuest&#xa0;!</translation>
    </message>
    <message>
        <source>BrawnQuest recommends the exercises, the weights and the repetitions, and remembers each workout. Before your first workout, find out at your gym how much weight you can handle, or use your free 7-day pass.</source>
        <translation>BrawnQuest recommande les exercices, les poids et les répétitions, et garde en mémoire chaque séance. Avant votre première séance, renseignez-vous dans votre salle sur le poids que vous pouvez soulever, ou utilisez votre pass gratuit de 7 jours.</translation>
    </message>
    <message>
        <source>Do Not Show Again: off</source>
        <translation>Ne plus afficher&#xa0;: non</translation>
    </message>
    <message>
        <source>Do Not Show Again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>CONTINUE &gt;&gt;</source>
        <translation>CONTINUER &gt;&gt;</translation>
    </message>
    <message>
        <source>Do Not Show Again: on</source>
        <translation>Ne plus afficher&#xa0;: oui</translation>
    </message>
</context>
<context>
    <name>TfmWeightChart</name>
    <message>
        <source>Weight Progress</source>
        <translation>Progression du poids</translation>
    </message>
    <message>
        <source>Timed exercise: no weight to chart</source>
        <translation>Exercice chronométré&#xa0;: pas de poids à représenter</translation>
    </message>
    <message>
        <source>No workout with this exercise yet: the chart fills as you train.</source>
        <translation>Pas encore de séance avec cet exercice&#xa0;: le graphique se remplit au fil des séances.</translation>
    </message>
</context>
<context>
    <name>TfoGoal</name>
    <message>
        <source>CLICK HERE  TO CREATE A CUSTOM WORKOUT!!</source>
        <translation>CRÉER UNE SÉANCE PERSONNALISÉE&#xa0;!</translation>
    </message>
    <message>
        <source>Choose your goal</source>
        <translation>Choisissez votre objectif</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Des programmes conçus scientifiquement</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Choisissez un objectif ci-dessous&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TodaySheet</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 séries de %1 rép.</translation>
    </message>
    <message>
        <source>%1 Lbs</source>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Energy (kcal)</source>
        <translation>Énergie (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Lipides (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Fibres (g)</translation>
    </message>
    <message>
        <source>Sugars (g)</source>
        <translation>Sucres (g)</translation>
    </message>
    <message>
        <source>That food is no longer in the store.</source>
        <translation>Cet aliment n&apos;est plus dans la base.</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>Le nom ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Name must not contain &quot;|&quot;.</source>
        <translation>Le nom ne doit pas contenir «&#xa0;|&#xa0;».</translation>
    </message>
    <message>
        <source>Serving needs both its name and its grams, or neither.</source>
        <translation>Une portion demande son nom et son poids en grammes, ou aucun des deux.</translation>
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
        <translation>LOGICIEL GRATUIT - %1</translation>
    </message>
    <message>
        <source>A friend has sent you the following link to a revolutionary free workout software. <byte value="xd"/>
<byte value="xd"/>
Click here to download:     <byte value="xd"/>
 %1</source>
        <translation>Un ami vous a envoyé le lien suivant vers un logiciel d&apos;entraînement gratuit et révolutionnaire. <byte value="xd"/>
<byte value="xd"/>
Cliquez ici pour le télécharger&#xa0;:     <byte value="xd"/>
 %1</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Weight chart</source>
        <translation>Graphique du poids</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Poids (%1)</translation>
    </message>
    <message>
        <source>Workouts reviewed as done</source>
        <translation>Séances évaluées comme effectuées</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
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
        <translation>lb</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WorkoutFile</name>
    <message>
        <source>unreadable number</source>
        <translation>nombre illisible</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unité inconnue</translation>
    </message>
    <message>
        <source>unreadable date</source>
        <translation>date illisible</translation>
    </message>
    <message>
        <source>date before 1970</source>
        <translation>date antérieure à 1970</translation>
    </message>
    <message>
        <source>date in the future</source>
        <translation>date dans le futur</translation>
    </message>
    <message>
        <source>Strong, Hevy, FitNotes, BrawnQuest&apos;s own workouts CSV</source>
        <translation>Strong, Hevy, FitNotes, le CSV des séances de BrawnQuest</translation>
    </message>
    <message>
        <source>unknown set kind</source>
        <translation>type de série inconnu</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;importer «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Line %1 is not text (a NUL byte or invalid UTF-8).</source>
        <translation>La ligne %1 n&apos;est pas du texte (un octet NUL ou de l&apos;UTF-8 invalide).</translation>
    </message>
    <message>
        <source>Its first line matches none of the formats known: %1.</source>
        <translation>Sa première ligne ne correspond à aucun des formats connus&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields where the header has %3.</source>
        <translation>La ligne %1 a %2 champs alors que l&apos;en-tête en a %3.</translation>
    </message>
    <message>
        <source>no exercise named</source>
        <translation>aucun exercice nommé</translation>
    </message>
    <message>
        <source>empty set (no weight, reps, distance or time)</source>
        <translation>série vide (ni poids, ni répétitions, ni distance, ni durée)</translation>
    </message>
</context>
<context>
    <name>WorkoutSheetGrid</name>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Offers and hints</source>
        <translation>Offres et conseils</translation>
    </message>
    <message>
        <source>Supplement sale at the on-line shop</source>
        <translation>Promotion sur les compléments dans la boutique en ligne</translation>
    </message>
    <message>
        <source>Today&apos;s workout</source>
        <translation>Séance du jour</translation>
    </message>
</context>
<context>
    <name>WorkoutTab</name>
    <message>
        <source>Quick tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>CHANGE GOAL</source>
        <translation>AUTRE OBJECTIF</translation>
    </message>
    <message>
        <source>CHANGE EXERCISES</source>
        <translation>AUTRES EXERCICES</translation>
    </message>
</context>
<context>
    <name>ZoneGrid</name>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>maxHR</source>
        <translation>FCmax</translation>
    </message>
    <message>
        <source>Warm Up Zone</source>
        <translation>Échauffement</translation>
    </message>
    <message>
        <source>Fitness Zone</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Aerobic Zone</source>
        <translation>Aérobie</translation>
    </message>
    <message>
        <source>Anaerobic Zone</source>
        <translation>Anaérobie</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Zone rouge</translation>
    </message>
    <message>
        <source>Heart-rate zones</source>
        <translation>Zones de fréquence cardiaque</translation>
    </message>
</context>
</TS>
